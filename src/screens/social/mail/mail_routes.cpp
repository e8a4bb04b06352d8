/*
 * Registers the screens for mail, feedback, notices and writing with the route table, tying each
 * id to its layer class, layout and preload function. The layers ask the table for their layout
 * when they open, so this must have run before.
 */
#include "screens/social/mail/mail_routes.h"

#include "screens/social/mail/feedback_layer.h"
#include "screens/social/mail/mail_layer.h"
#include "screens/social/mail/notice_new_layer.h"
#include "screens/social/mail/write_mail_layer.h"
#include "ui/router/route_table.h"

void addMailRoutes(RouteTable& routes) {
  routes.add<MailLayer>(LayerId::Mail).layout("mail.map").readsAhead(MailLayer::preload);
  routes.add<FeedBackLayer>(LayerId::Feedback).layout("feedback.map").readsAhead(FeedBackLayer::preload);
  routes.add<NoticeNewLayer>(LayerId::Notice)
      .layout("notice-new - big.map")
      .readsAhead(NoticeNewLayer::preload)
      .sample({.answers = {{"sys.getnewmsg"}}});
  // The reference is kept so that a conversion from a number can be attached below. It casts the
  // number straight to the mode, so scripts depend on the numeric values of WriteMailMode.
  PopupRoute& writer =
      routes.add<WriteMailLayer>(LayerId::WriteMail)
          .layout("write_mail.map")
          .readsAhead(WriteMailLayer::preload)
          .sample({
              .argument =
                  [] { return WriteMailData{.mode = WriteMailMode::ArenaMessageRead, .receiverName = "Morgana"}; },
          });
  // A script opens it by its mode.
  writer.fromNumber = [](int mode) { return RouteArgument(WriteMailData{.mode = static_cast<WriteMailMode>(mode)}); };
  // This layout is no screen of its own: the notice board loads it once for each title. The
  // switches are ignored, so the same map is used under any of them.
  routes.addLayout(LayoutId::NoticeTitleRow, [](const RouteSwitches&) { return "notice-new-item -2.map"; });
}
