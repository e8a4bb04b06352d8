#pragma once

#include "ui/figure/figures.h"

/// The hero as a set dresses it: its coat (transformed, for the set in use) and its weapon. Without a coat in the set
/// it only takes the old figure away, and answers null.
ActionSprite* showSetFigure(Node* holder, int set, const FigurePlace& place = {});
