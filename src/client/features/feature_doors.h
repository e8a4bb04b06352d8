#pragma once

#include "ui/router/router.h"

// The ways in which the feature table opens a screen. The opener may be null.
namespace featureDoor {

template <SceneId id>
void scene(Node* /*opener*/) {
  openScene(id);
}

/// A pop-up beside the opener, which it may hide.
template <LayerId id>
void covering(Node* opener) {
  opener ? openPopupOver(*opener, id) : openPopup(id);
}

/// The same, with what the pop-up is opened with.
template <LayerId id, auto argument>
void coveringWith(Node* opener) {
  opener ? openPopupOver(*opener, id, PopupOpenStyle::Plain, argument) : openPopup(id, PopupOpenStyle::Plain, argument);
}

template <LayerId id>
void alone(Node* /*opener*/) {
  openPopup(id);
}

/// On the opener, unless that is hidden: there the pop-up would take every touch without being seen.
void openOver(Node* opener, LayerId id, PopupOpenStyle style, RouteArgument argument = {});

template <LayerId id, PopupOpenStyle style>
void child(Node* opener) {
  openOver(opener, id, style);
}

void achievements(Node* opener);
void arena(Node* opener);
void furthestStage(Node* opener);
void goldExchange(Node* opener);
void league(Node* opener);
void notices(Node* opener);
void quiz(Node* opener);
void rankList(Node* opener);
void serverTournament(Node* opener);
void tower(Node* opener);
void worldMap(Node* opener);
void trainingRoom(Node* opener);

}  // namespace featureDoor
