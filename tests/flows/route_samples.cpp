/*
 * Readies a route by its sample before it opens: the server's answers are received first, then the
 * sample's own preparation runs, and the argument is made last. A pop-up that belongs over another
 * has that one opened first by the same steps, so samples can nest.
 */
#include "tests/flows/route_samples.h"

#include "client/session/session.h"
#include "ui/screen/ui_layer.h"

void RouteSamples::hear(const RouteSample& sample) {
  for (const auto& [command, json] : sample.answers) json.empty() ? receive(command) : receive(command, json);
  if (sample.prepare) sample.prepare();
}

RouteArgument RouteSamples::prepare(SceneId id) {
  // The player is on the server that they signed in to, as the screens of the sign-in would have left it.
  client().session.accountInfo.serverId = sandbox::veteran::serverId;
  const RouteSample& sample = routeTable().find(id)->sweepSample;
  hear(sample);
  return sample.argument ? sample.argument() : RouteArgument();
}

RouteSamples::Opening RouteSamples::prepare(LayerId id) {
  const RouteSample& sample = routeTable().find(id)->sweepSample;
  Node* father = sample.over ? opened(*sample.over) : nullptr;
  hear(sample);
  return {sample.argument ? sample.argument() : RouteArgument(), father};
}

Node* RouteSamples::opened(LayerId id) {
  const Opening opening = prepare(id);
  open(id, opening.argument);
  const std::vector<Node*> screens = scene().children();
  // Searched from the end for the last child that is a UILayer at depth 0; without one the result
  // is null.
  const auto newest = std::find_if(screens.rbegin(), screens.rend(),
                                   [](Node* node) { return node->z() == 0 && dynamic_cast<UILayer*>(node); });
  return newest == screens.rend() ? nullptr : *newest;
}
