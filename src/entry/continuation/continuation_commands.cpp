#include "entry/continuation/continuation_commands.h"

#include <QComboBox>
#include <stdexcept>

#include "calc/calc_driver.h"
#include "case/continuation_pages.h"
#include "case/page_catalogue.h"
#include "entry/continuation/multiple_page_dialog.h"
#include "entry/main_window.h"
#include "entry/user_prompts.h"
#include "services/show_error.h"

namespace tessaly {

std::optional<int> ContinuationCommands::ChoosePage(int continuationType) {
  try {
    TfrmMultiple dialog(*w_.session.store, continuationType, &w_);
    if (dialog.exec() != QDialog::Accepted || dialog.ChosenPage() < 1) return std::nullopt;
    return dialog.ChosenPage();
  } catch (const std::exception&) {
    ShowError(ErrorCode::kContinuationChoiceFailed);
    return std::nullopt;
  }
}

void ContinuationCommands::Add(int continuationType) {
  if (!w_.session.store) return;
  try {
    w_.CommitEdit();
    w_.StoreShownPage();
    const std::optional<int> page = AddContinuationPage(*w_.session.store, continuationType);
    if (!page) return;  // 1186: all 39 pages are in use
    w_.session.Modified = true;
    Calculate(*w_.session.store);
    w_.pnlMainForm->setVisible(true);
    w_.DisplayPage(PageTag(continuationType, *page));
    w_.UpdateMenuItems();
  } catch (const std::exception&) {
    ShowError(ErrorCode::kContinuationNotAdded, "");
  }
}

void ContinuationCommands::View(int continuationType) {
  if (!w_.session.store || !IsContinuationType(continuationType)) return;
  w_.CommitEdit();
  w_.StoreShownPage();
  if (w_.PageOnScreen()) w_.CalculateAndShow(false);
  int page = 1;
  const int count = w_.session.store->PgCt(continuationType);
  if (count <= 0) {
    // No page in use: the first one is added, so what is typed on it is kept in the file.
    if (!AddContinuationPage(*w_.session.store, continuationType)) return;
    w_.session.Modified = true;
  } else if (count >= 2) {
    const std::optional<int> chosen = ChoosePage(continuationType);
    if (!chosen) return;
    page = *chosen;
  }
  w_.pnlMainForm->setVisible(true);
  w_.DisplayPage(PageTag(continuationType, page));
}

void ContinuationCommands::Delete(int continuationType) {
  const ContinuationInfo* info = FindContinuation(continuationType);
  if (!info) {
    ShowError(ErrorCode::kNoContinuationPages);
    return;
  }
  if (!w_.session.store) return;
  const std::string name(info->delete_name);
  try {
    w_.CommitEdit();
    w_.StoreShownPage();
    const int count = w_.session.store->PgCt(continuationType);
    if (count <= 0) return;  // no page to delete
    int page = count;
    if (count >= 2) {
      const std::optional<int> chosen = ChoosePage(continuationType);
      if (!chosen) return;
      page = *chosen;
    }
    const QString question = QStringLiteral("Are You Sure You Want To Delete a ") +
                             QString::fromStdString(name) + QStringLiteral(" Page?");
    if (UserPrompts::Instance().AskYesNo(&w_, question) != QMessageBox::Yes) return;
    // The pages the question saw: the choice dialog may have stored the page again.
    w_.StoreShownPage();
    if (!DeleteContinuationPage(*w_.session.store, continuationType, page)) return;
    // The file still holds the deleted page until the case is saved.
    w_.session.Modified = true;
    Calculate(*w_.session.store);
    const PageRef shown{w_.session.CurType, w_.session.CurPage};
    if (w_.PageOnScreen() && shown.type == continuationType && shown.cont >= page) {
      // The page on screen was deleted or moved up: show what the store now holds there.
      const PageRef next = PageAfterDelete(*w_.session.store, shown, continuationType, page);
      w_.DisplayPage(PageTag(next.type, next.cont));
    } else if (w_.PageOnScreen()) {
      Answer2Components(w_.pnlMainForm, w_.session);
    }
    w_.UpdateMenuItems();
  } catch (const std::exception&) {
    ShowError(ErrorCode::kContinuationNotDeleted, name);
  }
}

}  // namespace tessaly
