// The district multiplier and county dialogs over the installation's data files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "calc/means_test_folders.h"
#include "entry/filing/choose_county_dialog.h"
#include "entry/means_test/district_multiplier_dialog.h"
#include "gui/gui_commands.h"

namespace tessaly {
namespace {

// Answers the next modal dialog: picks a line of the named combo box, then clicks the button.
void AnswerNextDialog(const char* combo, int line, const char* button) {
  testing::AnswerNextModal<QDialog>([=](QDialog* dialog) {
    auto* box = dialog->findChild<QComboBox*>(combo);
    if (line >= 0) box->setCurrentIndex(line);
    dialog->findChild<QPushButton*>(button)->click();
  });
}

class MeansTestDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMeansTestFolder(std::filesystem::path(TESSALY_DATA_DIR) / "MeansTest");
    SetCodesFolder(std::filesystem::path(TESSALY_DATA_DIR) / "Codes");
  }
};

TEST_F(MeansTestDialogs, DistrictMultiplierPicksAndReopensOnTheChosenLine) {
  TAnswer store;
  TfrmDistrictMultiplier dialog(store);
  ASSERT_GT(dialog.cbxDistrict->count(), 90);
  EXPECT_TRUE(dialog.cbxDistrict->itemText(0).contains("% - "));
  EXPECT_EQ(dialog.cbxDistrict->currentIndex(), 0);  // no district typed yet

  // The petition's district is the line the dialog starts on.
  store.Set(0, 0, 0, "Northern");
  store.Set(0, 0, 1, "Texas");
  TfrmDistrictMultiplier ofTheCase(store);
  EXPECT_TRUE(ofTheCase.cbxDistrict->currentText().endsWith("Northern District of Texas"))
      << ofTheCase.cbxDistrict->currentText().toStdString();

  AnswerNextDialog("cbxDistrict", 3, "cbtnOk");
  EXPECT_TRUE(ChooseDistrictMultiplier(nullptr, store));
  EXPECT_EQ(store.DistrictMultiplierIdx, 3);
  EXPECT_GT(store.DistrictMultiplier, 0);
  TfrmDistrictMultiplier reopened(store);
  EXPECT_EQ(reopened.cbxDistrict->currentIndex(), 3);

  const double before = store.DistrictMultiplier;
  AnswerNextDialog("cbxDistrict", 7, "cbtnCancel");
  EXPECT_FALSE(ChooseDistrictMultiplier(nullptr, store));
  EXPECT_EQ(store.DistrictMultiplierIdx, 3);
  EXPECT_EQ(store.DistrictMultiplier, before);
}

TEST_F(MeansTestDialogs, CountyDialogListsTheStatesCountiesAndTakesATypedOfficeCode) {
  TAnswer store;
  store.Set(0, 0, 1, "texas");
  TfrmChooseCounty dialog(store);
  ASSERT_GT(dialog.ComboBox1->count(), 200);
  const int harris = dialog.ComboBox1->findText("48201", Qt::MatchStartsWith);
  ASSERT_GE(harris, 0);
  EXPECT_TRUE(dialog.ComboBox2->isEditable());  // no office list for Texas

  dialog.ComboBox1->setCurrentIndex(harris);
  dialog.ComboBox2->setEditText("4");
  EXPECT_EQ(dialog.Codes().county, 48201);
  EXPECT_EQ(dialog.Codes().office, 4);

  AnswerNextDialog("ComboBox1", harris, "cbtnOk");
  const auto chosen = ChooseCounty(nullptr, store);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->county, 48201);

  AnswerNextDialog("ComboBox1", 0, "cbtnCancel");
  EXPECT_FALSE(ChooseCounty(nullptr, store));

  // The county typed on the petition (line 5) is chosen when the dialog opens.
  store.Set(1, 0, 52, "harris county");
  TfrmChooseCounty typed(store);
  EXPECT_EQ(typed.ComboBox1->currentIndex(), harris);

  TAnswer unknown;
  unknown.Set(0, 0, 1, "Puerto Rico");
  TfrmChooseCounty empty(unknown);
  EXPECT_EQ(empty.ComboBox1->count(), 0);
}

}  // namespace
}  // namespace tessaly
