#pragma once
// Rows of the predefined panel without the panel: records in the tables,
// their edit boxes and drop-down lists in a window of their own, in the
// slots of the global control arrays, and a recorder of the message boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MessageBoxRecorder.h"
#include "data/Records.h"
#include "dialog/RowControls.h"
#include "res/resource.h"
#include "win/Afx.h"

using Boxes = std::vector<ShownBox>;

class RowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.Create(IDD_ABOUTBOX));
    Reset();
  }

  void TearDown() override {
    ReleaseRowControls();
    g_pTables.reset();
    g_pMaterials.reset();
    host_.DestroyWindow();
  }

  // Empty tables, no material, no row, no box shown.
  void Reset() {
    ReleaseRowControls();
    boxes_.clear();
    g_pTables = std::make_unique<ParamTables>();
    g_pTables->predefParams = std::make_unique<PredefParam>();
    g_pTables->modelParams = std::make_unique<ModelParam>();
    g_pMaterials = std::make_unique<MaterialList>();
  }

  void Materials(const std::vector<std::string>& names) {
    g_pMaterials->materialNames = names;
    g_pMaterials->materialCount = static_cast<int>(names.size());
  }

  // A present predefined parameter that the model has, with its edit box.
  PredefParam& Row(const std::string& name, int maxLength, char flag, const std::string& text) {
    PredefParam& param = AppendPredef(name, maxLength, flag);
    auto edit = std::make_unique<CEdit>();
    EXPECT_TRUE(edit->Create(0x50810084, RECT{0, 0, 100, 20}, &host_, 1100));
    edit->SetWindowText(text.c_str());
    g_editCtrls[g_pTables->predefCount - 1] = std::move(edit);
    return param;
  }

  // A present choice parameter with its drop-down list, `selected` chosen
  // (-1 for none).
  PredefParam& ChoiceRow(const std::string& name, const std::vector<std::string>& values, int selected = 0) {
    PredefParam& param = AppendPredef(name, 10, 'N');
    param.hasChoices = true;
    param.allowedValues = values;
    param.allowedCount = static_cast<int>(values.size());
    auto combo = std::make_unique<CComboBox>();
    EXPECT_TRUE(combo->Create(0x54B10003, RECT{0, 0, 100, 120}, &host_, 2100));
    for (const std::string& value : values) combo->AddString(value.c_str());
    combo->SetCurSel(selected);
    g_comboCtrls[g_pTables->predefCount - 1] = std::move(combo);
    return param;
  }

  std::string Text(int slot) const {
    CString text;
    g_editCtrls[slot]->GetWindowText(text);
    return text.str();
  }

  void DropEdit(int slot) { g_editCtrls[slot].reset(); }

  MessageBoxRecorder recorder_{MessageBoxRecorder::Owners::None};
  Boxes& boxes_ = recorder_.boxes;

 private:
  PredefParam& AppendPredef(const std::string& name, int maxLength, char flag) {
    PredefParam* param = g_pTables->predefParams.get();
    for (int i = 1; i < g_pTables->predefCount; ++i) param = param->next.get();
    if (g_pTables->predefCount > 0) {
      param->next = std::make_unique<PredefParam>();
      param = param->next.get();
    }
    ++g_pTables->predefCount;
    param->name = name;
    param->maxLength = maxLength;
    param->mandatoryFlag = flag;
    param->present = true;
    param->notInModel = false;
    return *param;
  }

  CDialog host_{IDD_ABOUTBOX};
};
