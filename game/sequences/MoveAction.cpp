#include "game/sequences/MoveAction.h"

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "game/player/PlayerController.h"

MoveAction::MoveAction(engine::GameObject* target_, engine::Vec2 postion_, engine::Animator* animator_,
                       std::string param_)
    : target(target_), postion(postion_), animator(animator_), param(std::move(param_)) {
    engine::Log::Write("public class MoveAction : EventActionAbstract");
    if (time < 0) {
        float distance = (target->transform()->position() - postion).Length();
        // Without the figure's manager the walk takes its distance in seconds; a figure held still
        // (speed 0) walks at its usual speed rather than never arriving.
        PlayerController* player = PlayerController::Require();
        float speed = player ? player->Speed() : 0;
        if (speed <= 0 && player) speed = player->normalSpeed;
        time = speed > 0 ? distance / (speed * 1.1f) : distance;
    }
}

void MoveAction::Handle() {
    animator->SetBool(param, true);
    auto self = std::static_pointer_cast<MoveAction>(shared_from_this());
    engine::Tweens::Move(target->transform(), postion, time)->SetEase(engine::Ease::Linear)->OnComplete([self] {
        if (self->animator) self->animator->SetBool(self->param, false);
        self->EventEnd();
    });
}
