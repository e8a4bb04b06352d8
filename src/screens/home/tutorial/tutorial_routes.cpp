/*
 * Registers three overlays in the route table, with what each reads ahead, and sets the home scene
 * below the main task scene.
 */
#include "screens/home/tutorial/tutorial_routes.h"

#include "screens/home/tutorial/main_task_layer.h"
#include "screens/home/tutorial/task_guide_layer.h"
#include "screens/home/tutorial/teach_layer.h"
#include "ui/router/route_table.h"

void addTutorialRoutes(RouteTable& routes) {
  routes.add<TeachLayer>(LayerId::Teach)
      .readsAhead(TeachLayer::preload)
      .onceAttached([](UILayer& overlay) {
        // Runs once the overlay is attached rather than in its init, because refreshWord sets a
        // position that the router's own placing would otherwise override.
        if (auto* teach = dynamic_cast<TeachLayer*>(&overlay)) teach->refreshWord();
      })
      .sample({.argument = [] { return 0; }});
  routes.add<MainTaskLayer>(LayerId::MainTask).layout("renwu.map").readsAhead([](PreloadList& list) {
    list.addActionFile(MainTaskLayer::readyEffect);
    list.addImages({std::string(MainTaskLayer::rewardFrame)});
  });
  routes.addSceneBelow(SceneId::MainTask, SceneId::Home);
  routes.add<TaskGuideLayer>(LayerId::TaskGuide).layout("teach5_03.map").sample({.argument = [] { return 0; }});
}
