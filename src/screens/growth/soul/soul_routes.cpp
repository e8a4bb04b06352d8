/*
 * Registers three soul layers under their ids, each with its layout file and a sample to open it
 * with; the altar and the bag also read their resources ahead.
 */
#include "screens/growth/soul/soul_routes.h"

#include "screens/growth/soul/soul_create_layer.h"
#include "screens/growth/soul/soul_refine_layer.h"
#include "screens/growth/soul/soul_setting_layer.h"
#include "ui/router/route_table.h"

void addSoulRoutes(RouteTable& routes) {
  routes.add<SoulCreateLayer>(LayerId::SoulCreate)
      .layout("soul_create.map")
      .readsAhead(SoulCreateLayer::preload)
      .sample({.answers = {{"exp.getstorage"}}});
  routes.add<SoulRefineLayer>(LayerId::SoulRefine)
      .layout("soul_refine.map")
      .readsAhead(SoulRefineLayer::preload)
      .sample({.answers = {{"exp.getbag"}}});
  // SoulSettingLayer is built from a RepeatSettings, so the sample supplies one with an empty
  // onConfirm.
  routes.add<SoulSettingLayer>(LayerId::SoulSetting).layout("soul_setting.map").sample({.argument = [] {
    return RepeatSettings();
  }});
}
