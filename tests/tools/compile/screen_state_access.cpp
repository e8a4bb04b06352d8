// Built as a screen would build it: the model's states are there to be read. Compiled with one of the macros below,
// it writes the model instead, through the service look-up, a look-up's answer or the view, which must not build.

#include "client/client.h"
#include "client/henshin/henshin.h"
#include "client/question/question.h"
#include "platform/engine/base/service.h"

int questionsLeft() {
  const QuestionInfo& quiz = engine::service<QuestionInfo>();
#if defined(WRITES_THROUGH_THE_LOOK_UP)
  engine::service<QuestionInfo>().cur = 0;
#elif defined(MAKES_THE_MODEL_KEY)
  engine::service<QuestionInfo>({}).cur = 0;
#elif defined(BINDS_A_WRITABLE_REFERENCE)
  QuestionInfo& writable = engine::service<QuestionInfo>();
  writable.cur = 0;
#elif defined(LOOKS_UP_THE_WRITABLE_MODEL)
  engine::service<ClientDelegate>().question.cur = 0;
#elif defined(WRITES_WHAT_A_LOOK_UP_HANDS_OUT)
  if (auto* act = NetPort::getHenshinActInfo(client().henshin.id)) act->userqty = 0;
#elif defined(LOGS_OUT_THROUGH_THE_VIEW)
  client().logout();
#endif
  return quiz.max - quiz.cur;
}
