#include "screens/home/tutorial/tutorial_routes.h"

#include "screens/home/tutorial/main_task_layer.h"
#include "screens/home/tutorial/task_guide_layer.h"
#include "screens/home/tutorial/teach_layer.h"
#include "ui/router/route_table.h"

void addTutorialRoutes(RouteTable& routes) {
  routes
      .add(LayerId::Teach,
           [](const RouteArgument& chapter) { return TeachLayer::layerWithTeachStatus(chapter.integer()); })
      .onceAttached([](UILayer& overlay) {
        if (auto* teach = dynamic_cast<TeachLayer*>(&overlay)) teach->refreshWord();
      });
  routes.add<MainTaskLayer>(LayerId::MainTask);
  routes.add(LayerId::TaskGuide,
             [](const RouteArgument& type) { return createScreen<TaskGuideLayer>(type.integer()); });
}
