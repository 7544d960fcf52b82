// Stepping and playing the steps of the shown result. One play command moves one step, marks the new
// current row, stores the play mode and has the step read and shown ("R"); playing is no loop of its
// own: the program's idle work issues the next play command (Pst_Play_Idle) while the mode is 3 or 4,
// so the window stays responsive during an animation.
//
// PST.Play.State (PST_Play_State), packed: low half the play mode (0 stopped, 1 first, 2 previous,
// 3 backward play, 4 forward play, 5 next, 6 last), high half the repeat flag (1 on). PST.Step.Current
// is the marked row and the shown step (1-based, 0 without steps).
//
// Commands (also the play toolbar's buttons): 5220 update (the result read again when the file
// changed), 5221 first, 5222 previous, 5223 backward play, 5224 stop, 5225 forward play, 5226 next,
// 5227 last, 5228 repeat on / off, 5229 window position.
#pragma once

#include <cstdint>
#include <functional>

// What a play command asks of the window system; the program installs them (app/).
struct Pst_Play_Acts {
    std::function<void()> Raise_View;         // 5220..5227: the first post-processing window forward
    std::function<void()> Window_State_Popup; // 5229: restore, minimise, maximise
    std::function<void()> Show_Step;          // the step list marks the current row (Pst_Step_List_Mark)
    std::function<void()> Show_Repeat;        // the repeat button shows Pst_Repeat_Image
};
Pst_Play_Acts Pst_Set_Play_Acts(Pst_Play_Acts acts);

// The steps the step list holds: nStep, no more than the directory's arrays hold.
std::int32_t Pst_Play_Step_Count();

// The play mode (low half of PST.Play.State); true while it is 3 or 4.
std::int32_t Pst_Play_Mode();
bool Pst_Playing();

// True while the repeat flag is 1; the repeat button's picture for it: 8 on, 7 off.
bool Pst_Play_Repeat_On();
std::int32_t Pst_Repeat_Image();

// Carries out `command` (its low half). `handled` becomes 1 for a command carried out and 0 for one
// outside 5220..5229; it is left as it was when the command has nothing to do (first or previous at
// step 1, next or last at the last step, a play step that stops at an end or on a one-step result,
// any step command without steps) and while another command is still running: a slow step read that
// keeps the window alive never starts a second one.
void Pst_Play_Step(std::int32_t command, std::int32_t& handled);

// True while a command of Pst_Play_Step runs.
bool Pst_Play_Running();

// The idle work's play pass: 5225 while the mode is 4, 5223 while it is 3, nothing otherwise or while
// a command runs.
void Pst_Play_Idle();

// Esc: a play mode of 3 or 4 becomes 0, the repeat flag kept. True when it stopped a play.
bool Pst_Play_Escape();

// After PST.Step.Current moved: the play mode becomes `play_state`, the repeat flag stays;
// PST.Variable_Previous takes PST.Variable, whose field code becomes minus its absolute value (the
// history code stays); the post display is refreshed with "R".
void Pst_Step_Changed(std::int32_t play_state);

// A click on step-list row `row` (0-based). Nothing without steps or outside them. An open post
// window is brought forward and refreshed first (Pst_Find_View); when one is open and the row is
// already current, that is all. Otherwise the row's step becomes current with play state 0. Returns
// true when the step changed.
bool Pst_Pick_Step_Row(std::int32_t row);

// The last step shown (after a result was opened or grew): PST.Step.Current becomes the number of
// steps (0 without steps) with play state 6.
void Pst_Show_Last_Step();
