/*
 * Describes the whole window as data: each member initialiser hands a control to add() and keeps
 * the reference to the stored copy. The initialisers run in the order of declaration, so moving a
 * member changes what covers what and which timer goes first. No handler is attached here; Game
 * does that, and then reads and writes these members as its state.
 */
#pragma once

#include "briefing.h"
#include "field.h"
#include "form.h"

#include <array>

namespace game {

using runtime::CommandButton, runtime::Frame, runtime::Image, runtime::Label, runtime::Line,
    runtime::Timer;

inline constexpr runtime::Color black{0, 0, 0};
inline constexpr runtime::Color purple{128, 0, 128};
inline constexpr runtime::Color lightPurple{192, 0, 192};
inline constexpr runtime::Color lightPink{255, 192, 255};
inline constexpr runtime::Color yellow{255, 255, 0};
inline constexpr runtime::Color lightYellow{255, 255, 128};

// The game's window as it opens. Its controls hold all of the game's state. Their order here is
// their drawing order, from the top down, and the order in which timers tick when due together.
class Form1 : public runtime::Form {
public:
    // The body runs after the member initialisers, so all the controls exist by now. The height
    // leaves equal margins around the grid: eight lanes end at 120 + 8 * 480 = 3960, and 120 more
    // makes 4080.
    Form1() {
        Caption = "Orbilune";
        ClientWidth = 8880;
        ClientHeight = 4080;
        BackColor = purple;
        Icon = "icon.ico";
        MouseIcon = "cursor.cur";
    }

    // clang-format off

    // The briefing panel.
    Frame& Frame1 = add(Frame{
        .Bounds = playField, .BackColor = yellow, .ForeColor = black, .Visible = false,
        .TabIndex = 16});
    // Bounds are relative to Frame1, which must be declared first for its address to be taken. The
    // button stays enabled throughout, but isUsable() refuses it while the panel is hidden.
    CommandButton& Command5 = add(CommandButton{
        .Container = &Frame1, .Bounds = {5160, 3120, 495, 375}, .Caption = "ОК!", .TabIndex = 19});
    // Covers the bottom strip of Label5, as both end at 3735. It has to be declared before Label5
    // to lie above it.
    Label& Label6 = add(Label{
        .Container = &Frame1, .Bounds = {120, 3480, 5535, 255}, .Caption = credits,
        .BackColor = black, .ForeColor = lightPink, .TabIndex = 18});
    Label& Label5 = add(Label{
        .Container = &Frame1, .Bounds = {120, 120, 5535, 3615}, .Caption = briefing,
        .BackColor = lightPurple, .ForeColor = lightYellow, .TabIndex = 17});

    // The two bonuses, and the buttons that start and stop a game.
    CommandButton& Command4 = add(CommandButton{
        .Bounds = {120, 120, 855, 495}, .Caption = "Стоп", .TabIndex = 15});
    CommandButton& Command3 = add(CommandButton{
        .Bounds = {120, 3480, 855, 495}, .Caption = "Супер скорость", .TabIndex = 14});
    CommandButton& Commandcontinue = add(CommandButton{
        .Bounds = {6960, 1080, 1815, 375}, .Caption = "Продолжить (&E)", .Enabled = false,
        .TabIndex = 8});
    // Pause and continue both start disabled. From then on setRunning() keeps exactly one of them
    // enabled, until newGame() or gameOver() sets them anew.
    CommandButton& Commandstop = add(CommandButton{
        .Bounds = {6960, 600, 1815, 375}, .Caption = "Пауза (&W)", .Enabled = false,
        .TabIndex = 7});
    CommandButton& Command2 = add(CommandButton{
        .Bounds = {6960, 1560, 1815, 615}, .Caption = "Спутниковая рация... (&R)", .TabIndex = 6});

    // The check tick, the speed-up tick and the world tick.
    Timer& Timer1         = add(Timer{.Interval = 1});
    // Timers start disabled, so nothing ticks before newGame(). That sets the other two intervals
    // to 600 as well, so the first three ticks fall due together and this order decides: contacts
    // are checked, the pace drops from 600 to 598, and then the world moves.
    Timer& Timerplusspeed = add(Timer{.Interval = 600});
    Timer& Timergame      = add(Timer{.Interval = 600});

    // New game and steering.
    CommandButton& Command1 = add(CommandButton{
        .Bounds = {6960, 120, 1815, 375}, .Caption = "&Новая игра (&Q)", .TabIndex = 2});
    // Overlaps Commandup by 15 twips, since 720 + 1335 = 2055, and lies above it by being declared
    // first.
    CommandButton& Commanddown = add(CommandButton{
        .Bounds = {120, 2040, 855, 1335}, .Caption = "&Z", .Enabled = false, .TabIndex = 1});
    CommandButton& Commandup = add(CommandButton{
        .Bounds = {120, 720, 855, 1335}, .Caption = "&A", .Picture = "up-button.bmp",
        .Enabled = false, .TabIndex = 0});

    // The strip behind the left-hand buttons, the version, and a hidden readout of the pace.
    Label& Label4 = add(Label{
        .Bounds = {0, 0, 1095, 4095}, .BackColor = purple, .TabIndex = 13});
    Label& Label3 = add(Label{
        .Bounds = {6960, 2880, 2055, 255}, .Caption = "       Версия  2.01",
        .BackColor = purple, .ForeColor = lightYellow,
        .Font = runtime::Typeface{.Name = "MS Sans Serif", .Points = 8.25, .Bold = true},
        .TabIndex = 12});
    Label& Labeltimer = add(Label{
        .Bounds = {6960, 3720, 855, 255}, .Visible = false, .TabIndex = 11});

    // The hero, his lives, the last lane drawn, and his score.
    Image& Imagekestro = add(Image{
        .Left = heroColumn, .Top = topLane, .Width = 600, .Height = 630, .Picture = "hero.gif",
        .Visible = false});
    // The caption is the counter itself: the rules parse it, add to it and write it back. It must
    // begin with a number, because other text reads as 0, which ends the game at the next check
    // tick.
    Label& Labellife = add(Label{
        .Bounds = {8160, 2640, 1575, 255}, .Caption = "0",
        .BackColor = purple, .ForeColor = lightYellow, .TabIndex = 5});
    // Hidden but needed: placeOnRandomLane() writes the drawn lane here and compares this text
    // with "0" to "7" to place the sprite.
    Label& Labelgenerator = add(Label{
        .Bounds = {6960, 3360, 375, 255}, .Caption = "0", .Visible = false, .TabIndex = 4});
    Label& Labelscore = add(Label{
        .Bounds = {8160, 2400, 1575, 255}, .Caption = "0",
        .BackColor = purple, .ForeColor = lightYellow, .TabIndex = 3});

    // The title picture lies beyond the window's right edge.
    Image& Imagelogo = add(Image{
        .Left = 9840, .Top = 2400, .Width = 255, .Height = 255, .Picture = "title.bmp",
        .Stretch = true});

    // Sprites must start exactly on a column, because scroll() tests for the exit by equality and
    // would let any other place fly on for ever. Rings take odd columns and robots even ones. All
    // of them step together and come round every 12 steps, so a robot never shares a column with a
    // ring or another robot.
    Image& Imagering6 = add(sprite("ring.gif",  columnLeft(1),  laneTop(2)));
    Image& Imagering5 = add(sprite("ring.gif",  columnLeft(3),  laneTop(5)));
    Image& Imagering4 = add(sprite("ring.gif",  columnLeft(5),  laneTop(4)));
    // Shares column 9 with Imagering1, so these two also enter again on the same tick and may draw
    // the same lane.
    Image& Imagering3 = add(sprite("ring.gif",  columnLeft(9),  laneTop(3)));
    Image& Imagering2 = add(sprite("ring.gif",  columnLeft(7),  laneTop(1)));
    Image& Imagering1 = add(sprite("ring.gif",  columnLeft(9),  laneTop(6)));
    Image& Image6     = add(sprite("robot.gif", columnLeft(8),  laneTop(4)));
    Image& Image5     = add(sprite("robot.gif", columnLeft(10), laneTop(7)));
    Image& Image4     = add(sprite("robot.gif", columnLeft(0),  laneTop(5)));

    // The grid's marks, just outside the play field.
    Line& Line20 = add(columnMark(6840));
    // Column marks stand 480 to the right of each column's left edge: column 0 starts at 6360 and
    // its mark is at 6840.
    Line& Line19 = add(columnMark(6360));
    Line& Line18 = add(columnMark(5880));
    Line& Line17 = add(columnMark(5400));
    Line& Line16 = add(columnMark(4920));
    Line& Line15 = add(columnMark(4440));
    Line& Line14 = add(columnMark(3960));
    Line& Line13 = add(columnMark(3480));
    Line& Line12 = add(columnMark(3000));
    Line& Line11 = add(columnMark(2520));
    Line& Line10 = add(columnMark(2040));
    Line& Line9  = add(columnMark(1560));
    // Lane marks stand at the foot of each lane, from 120 + 8 * 480 = 3960 up to 600.
    Line& Line8  = add(laneMark(3960));
    Line& Line7  = add(laneMark(3480));
    Line& Line6  = add(laneMark(3000));
    Line& Line5  = add(laneMark(2520));
    Line& Line4  = add(laneMark(2040));
    Line& Line3  = add(laneMark(1560));
    Line& Line2  = add(laneMark(1080));
    Line& Line1  = add(laneMark(600));

    // Declared after the other sprites, so these three pass beneath them where neighbours overlap.
    Image& Image3 = add(sprite("robot.gif", columnLeft(6), laneTop(0)));
    Image& Image1 = add(sprite("robot.gif", columnLeft(2), laneTop(1)));
    Image& Image2 = add(sprite("robot.gif", columnLeft(4), laneTop(3)));

    // Must come after every sprite, or it would cover them: within the image layer an earlier
    // control lies on top.
    Image& Imagebackground = add(Image{
        .Left = playField.Left, .Top = playField.Top,
        .Width = playField.Width, .Height = playField.Height,
        .Picture = "background.jpg", .Stretch = true});

    // The counters' titles begin under the play field; the spaces bring their words out.
    Label& Label1 = add(Label{
        .Bounds = {6600, 2400, 1455, 255}, .Caption = "                 Ваш счёт",
        .BackColor = purple, .ForeColor = lightYellow, .TabIndex = 9});
    Label& Label2 = add(Label{
        .Bounds = {6600, 2640, 1455, 255}, .Caption = "           Ваши жизни",
        .BackColor = purple, .ForeColor = lightYellow, .TabIndex = 10});

    // clang-format on

    // In the order in which the rules treat them.
    const std::array<Image*, 6> robots{&Image1, &Image2, &Image3, &Image4, &Image5, &Image6};
    // Both arrays must follow the controls they point to, since the references are bound in order
    // of declaration. When two rings enter on one tick, the earlier one here draws its lane first.
    const std::array<Image*, 6> rings{&Imagering1, &Imagering2, &Imagering3,
                                      &Imagering4, &Imagering5, &Imagering6};

private:
    // At 495 a sprite is 15 wider than the 480 step, so neighbours overlap slightly. That is no
    // contact, which needs equal places. The last column and lane end flush with the field: 6360 +
    // 495 = 6855 and 3480 + 495 = 3975.
    static Image sprite(const char* picture, float x, float y) {
        return {
            .Left = x, .Top = y, .Width = 495, .Height = 495, .Picture = picture, .Stretch = true};
    }
    // Runs from the field's top edge up to the window's edge.
    static Line columnMark(int x) { return {.X1 = x, .Y1 = 120, .X2 = x, .Y2 = 0}; }
    static Line laneMark(int y) { return {.X1 = 1080, .Y1 = y, .X2 = 960, .Y2 = y}; }
};

} // namespace game
