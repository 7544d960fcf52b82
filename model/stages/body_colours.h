// The colours of the project's bodies by their places in the project tree. No file of the project
// holds a colour: an opened project colours its bodies by where they stand, body n taking basic
// colour n (Import_Color_Bytes), n running over stage 1's workpiece models, then over the upper-die
// models and then over the lower-die models of every stage, each in the order the tree shows them.
// The project gives its bodies these colours whenever their places change, so what a user sees is
// what a saved project shows again when it is opened.
#pragma once

// Colours every workpiece, upper-die and lower-die model that a group of the tree holds by its place,
// together with its pre-processing display copy, when the places are not the ones last coloured; a
// colour the user gave a body stays until the places change. A model shown in two places takes the
// colour of the first; bodies that no group holds keep theirs.
void PRJ_Color_Bodies_By_Place();

// Forgets the places last coloured, so that the next call colours every body: run by the project's
// reset.
void PRJ_Color_Bodies_Forget();
