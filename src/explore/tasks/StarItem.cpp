/*
 * Switches a star and its done mark on or off. The state lives in the objects' active flags, which
 * Done reads back.
 */
#include "explore/tasks/StarItem.h"

#include "engine/core/GameObject.h"

namespace Mossvale {

Engine::GameObject* StarItem::DoneObj() const { return GetGameObject().Find("DoneObj"); }

void StarItem::SetDone(bool done) {
    GetGameObject().SetActive(true);
    if (Engine::GameObject* mark = DoneObj()) mark->SetActive(done);
}

// A hidden star does not count as done, even if its mark was left on.
bool StarItem::Done() const {
    Engine::GameObject* mark = DoneObj();
    return GetGameObject().ActiveSelf() && mark && mark->ActiveSelf();
}

}  // namespace Mossvale
