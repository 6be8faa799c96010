// Continuation pages from the main window: Add, View (with the page choice) and Delete (with
// its question). Each command first stores the page on screen, so a field still being edited
// reaches the store before pages are added, moved or shown.
#include <QComboBox>
#include <stdexcept>

#include "case/continuation_pages.h"
#include "case/page_catalogue.h"
#include "entry/main_window.h"
#include "entry/multiple_page_dialog.h"
#include "entry/user_prompts.h"
#include "services/show_error.h"

namespace tessaly {

namespace {

constexpr int kErrAddFailed = 1107;
constexpr int kErrDeleteFailed = 1126;
constexpr int kErrNotContinuation = 1128;
constexpr int kErrChoiceFailed = 1145;

}  // namespace

std::optional<int> TfrmMain::ChooseContinuationPage(int continuationType) {
  try {
    TfrmMultiple dialog(*session.store, continuationType, this);
    if (dialog.exec() != QDialog::Accepted || dialog.ChosenPage() < 1) return std::nullopt;
    return dialog.ChosenPage();
  } catch (const std::exception&) {
    ShowError(kErrChoiceFailed);
    return std::nullopt;
  }
}

void TfrmMain::NewForm(int continuationType) {
  if (!session.store) return;
  try {
    CommitEdit();
    StoreShownPage();
    const std::optional<int> page = AddContinuationPage(*session.store, continuationType);
    if (!page) return;  // 1186: all 39 pages are in use
    session.Modified = true;
    session.store->Calculate();
    pnlMainForm->setVisible(true);
    DisplayPage(PageTag(continuationType, *page));
    UpdateMenuItems();
  } catch (const std::exception&) {
    ShowError(kErrAddFailed, "");
  }
}

void TfrmMain::ContinuationDlg(int continuationType) {
  if (!session.store || !IsContinuationType(continuationType)) return;
  CommitEdit();
  StoreShownPage();
  if (PageOnScreen()) CalculateAndShow(false);
  int page = 1;
  const int count = session.store->PgCt(continuationType);
  if (count <= 0) {
    // No page in use: the first one is added, so what is typed on it is kept in the file.
    if (!AddContinuationPage(*session.store, continuationType)) return;
    session.Modified = true;
  } else if (count >= 2) {
    const std::optional<int> chosen = ChooseContinuationPage(continuationType);
    if (!chosen) return;
    page = *chosen;
  }
  pnlMainForm->setVisible(true);
  DisplayPage(PageTag(continuationType, page));
}

void TfrmMain::DeleteForm(int continuationType) {
  const ContinuationInfo* info = FindContinuation(continuationType);
  if (!info) {
    ShowError(kErrNotContinuation);
    return;
  }
  if (!session.store) return;
  const std::string name(info->delete_name);
  try {
    CommitEdit();
    StoreShownPage();
    const int count = session.store->PgCt(continuationType);
    if (count <= 0) return;  // no page to delete
    int page = count;
    if (count >= 2) {
      const std::optional<int> chosen = ChooseContinuationPage(continuationType);
      if (!chosen) return;
      page = *chosen;
    }
    const QString question = QStringLiteral("Are You Sure You Want To Delete a ") +
                             QString::fromStdString(name) + QStringLiteral(" Page?");
    if (UserPrompts::Instance().AskYesNo(this, question) != QMessageBox::Yes) return;
    // The pages the question saw: the choice dialog may have stored the page again.
    StoreShownPage();
    if (!DeleteContinuationPage(*session.store, continuationType, page)) return;
    // The file still holds the deleted page until the case is saved.
    session.Modified = true;
    session.store->Calculate();
    const PageRef shown{session.CurType, session.CurPage};
    if (PageOnScreen() && shown.type == continuationType && shown.cont >= page) {
      // The page on screen was deleted or moved up: show what the store now holds there.
      const PageRef next = PageAfterDelete(*session.store, shown, continuationType, page);
      DisplayPage(PageTag(next.type, next.cont));
    } else if (PageOnScreen()) {
      Answer2Components(pnlMainForm, session);
    }
    UpdateMenuItems();
  } catch (const std::exception&) {
    ShowError(kErrDeleteFailed, name);
  }
}

}  // namespace tessaly
