#include "panels/PanelScroll.h"

#include <gtest/gtest.h>

namespace {

struct StepCase {
  UINT code;
  UINT thumb;
  int range;
  int position;
  bool acts;
  int delta;
};

class ScrollStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(ScrollStep, FollowsTheRule) {
  const StepCase& c = GetParam();
  int delta = 12345;
  EXPECT_EQ(panelscroll::Step(c.code, c.thumb, c.range, c.position, &delta), c.acts);
  if (c.acts) {
    EXPECT_EQ(delta, c.delta);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollStep,
    ::testing::Values(
        // No range: lines and pages stay, the thumb still moves.
        StepCase{SB_LINEDOWN, 0, 0, 0, false, 0}, StepCase{SB_PAGEDOWN, 0, 0, 0, false, 0},
        StepCase{SB_THUMBTRACK, 40, 0, 0, true, 40},
        // Range 60: a line of 5 (60 / 20 = 3 is raised), a page of 6.
        StepCase{SB_LINEDOWN, 0, 60, 0, true, 5}, StepCase{SB_PAGEDOWN, 0, 60, 0, true, 6},
        // Range 100: line 5, page 10.
        StepCase{SB_LINEDOWN, 0, 100, 0, true, 5}, StepCase{SB_PAGEDOWN, 0, 100, 0, true, 10},
        // Range 437: line 21, page 43; the last line stops at the range.
        StepCase{SB_LINEDOWN, 0, 437, 0, true, 21}, StepCase{SB_PAGEDOWN, 0, 437, 0, true, 43},
        StepCase{SB_LINEDOWN, 0, 437, 430, true, 7}, StepCase{SB_LINEDOWN, 0, 437, 437, false, 0},
        StepCase{SB_PAGEDOWN, 0, 437, 437, false, 0},
        // Up from 3 goes to 0; at 0 nothing moves.
        StepCase{SB_LINEUP, 0, 437, 3, true, -3}, StepCase{SB_LINEUP, 0, 437, 0, false, 0},
        StepCase{SB_PAGEUP, 0, 437, 0, false, 0},
        // A thumb beyond the range is followed; then only up steps act.
        StepCase{SB_THUMBPOSITION, 500, 437, 10, true, 490}, StepCase{SB_LINEDOWN, 0, 437, 500, false, 0},
        StepCase{SB_PAGEDOWN, 0, 437, 500, false, 0}, StepCase{SB_PAGEUP, 0, 437, 500, true, -43},
        // Ignored codes.
        StepCase{SB_TOP, 0, 437, 100, false, 0}, StepCase{SB_BOTTOM, 0, 437, 100, false, 0},
        StepCase{SB_ENDSCROLL, 0, 437, 100, false, 0}));

TEST(ScrollRange, IsTheDistanceBetweenWindowAndContent) {
  EXPECT_EQ(panelscroll::Range(400, 150), 250);
  EXPECT_EQ(panelscroll::Range(150, 400), 250);
  EXPECT_EQ(panelscroll::Range(0, 0), 0);
}

}  // namespace
