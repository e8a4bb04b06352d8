#pragma once

#include <string>
#include <string_view>

#include "ui/figure/figures.h"

/// The hero as a set dresses it: its coat (transformed, for the set in use) and its weapon. Without a coat in the set
/// it only takes the old figure away, and answers null.
ActionSprite* showSetFigure(Node* holder, int set, const FigurePlace& place = {});

/// What that figure draws, for a screen's loader to read ahead.
void preloadSetFigure(PreloadList& list, int set);
/// The action file that the figure moves by, which `preloadSetFigure` parses; empty without a coat in the set.
std::string setFigureActionFile(int set);
/// The same figure once its pictures are in: what a reply has just put on, or a set that was not read ahead.
void showSetFigure(ComingFigure& coming, Node* holder, int set, const FigurePlace& place = {});

/// The player's hero as dressed now, its coat and weapon, moving by that action file; not yet playing.
Owned<ActionSprite> playerFigure(std::string_view actionFile);
/// What that figure draws, for a screen's loader to read ahead.
void preloadPlayerFigure(PreloadList& list, std::string_view actionFile);
