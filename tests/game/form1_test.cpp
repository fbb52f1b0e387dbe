/*
 * Checks the form as built, with no game running: its number of controls, their tab positions and
 * the briefing text.
 */
#include "form1.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

TEST(Form1, HasItsControlsAndOneOfThemInEachTabPosition) {
    Form1 form;
    EXPECT_EQ(form.controls().size(), 58U);

    std::vector<int> positions{form.Frame1.TabIndex};
    for (const CommandButton* button : form.all<CommandButton>()) {
        positions.push_back(button->TabIndex);
    }
    for (const Label* label : form.all<Label>()) {
        positions.push_back(label->TabIndex);
    }
    // Frame, buttons and labels share one numbering, so a gap and a duplicate both fail here.
    for (int position = 0; position < 20; ++position) {
        EXPECT_EQ(std::ranges::count(positions, position), 1) << position;
    }
}

TEST(Form1, TheBriefingTellsTheRulesInOrderAndInOneParagraph) {
    const std::string text = Form1().Label5.Caption;
    EXPECT_EQ(text.find_first_of("\n&"), std::string::npos);

    std::size_t place = 0;
    for (const char* words :
         {"Кестро", "Пимбо", "рации", "Гровакса", "50 или 100 очков, как повезёт", "Гровакса",
          "три жизни", "Кестро", "ускорение", "замедление", "по одному разу за раунд", "Alt",
          "A (вверх)", "Z (вниз)", "пирог", "Твой Пимбо"}) {
        // Searches from the last match on, which forces the order: the second "Гровакса" has to
        // come after the sentence about points.
        place = text.find(words, place);
        ASSERT_NE(place, std::string::npos) << words;
    }
}

} // namespace
} // namespace game
