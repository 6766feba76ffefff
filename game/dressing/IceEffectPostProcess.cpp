/*
 * Tints and frosts the picture as the figure freezes. Awake calls Create, which adds a full-screen
 * pass to the same object and fills it from the material file. Only a pass whose material was read
 * without a fault is kept in customRenderPass. LateUpdate then copies the current cold into that
 * pass, and does nothing when there is none.
 */
#include "game/dressing/IceEffectPostProcess.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneError.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"

HOMEWARD_COMPONENT(IceEffectPostProcess);

namespace {

// The material's fields: "tint" (a colour the picture is multiplied by), "frost" (a picture laid over
// the screen) and "frostOpacity". A fault names the file and the field and leaves the pass off.
bool ReadMaterial(const std::string& path, engine::FullScreenPass& pass) {
    const auto file = engine::Resources::Find(path, engine::Resources::ExtensionsFor("json"));
    if (file.empty()) {
        engine::Log::Fault("IceEffectPostProcess: no material \"" + path + "\"");
        return false;
    }
    const std::string where = engine::Resources::DisplayName(file);
    try {
        const auto& json = engine::Resources::ReadJson(file);
        const auto tint = json.find("tint");
        // "tint" is the one required field. The type is tested before get, which throws on a value
        // that is not a string, and FromHex writes the colour straight into the pass.
        if (tint == json.end() || !tint->is_string() || !engine::Color::FromHex(tint->get<std::string>(), pass.tint)) {
            engine::Log::Fault(where + ": \"tint\" must be a colour such as \"#9FC4E6\"");
            return false;
        }
        const auto frost = json.find("frost");
        // A material without "frost" is valid and leaves the pass's overlay as it was; a value of
        // the wrong type is a fault.
        if (frost != json.end()) {
            if (!frost->is_string()) {
                engine::Log::Fault(where + ": \"frost\" must be a picture's resource path");
                return false;
            }
            pass.overlay = frost->get<std::string>();
        }
        const auto opacity = json.find("frostOpacity");
        if (opacity != json.end()) {
            if (!opacity->is_number()) {
                engine::Log::Fault(where + ": \"frostOpacity\" must be a number from 0 to 1");
                return false;
            }
            // A number outside the range is pulled in, not refused: 1.4 becomes 1.
            pass.overlayOpacity = std::clamp(opacity->get<float>(), 0.f, 1.f);
        }
    } catch (const engine::SceneError& e) {
        // An unreadable material is logged and costs only this effect; the exception does not
        // reach Awake.
        engine::Log::Fault(e.what());
        return false;
    }
    return true;
}

}  // namespace

void IceEffectPostProcess::Reflect(engine::FieldVisitor& v) {
    v.Record("settings",
             [this](engine::FieldVisitor& s) { s.Resource("blitMaterial", settings.blitMaterial, "json"); });
}

void IceEffectPostProcess::Awake() { Create(); }

void IceEffectPostProcess::Create() {
    // No material is a normal setting, so no pass is added and nothing is logged.
    if (settings.blitMaterial.empty()) return;
    auto* pass = gameObject()->AddComponent<engine::FullScreenPass>();
    // Starts without cold; LateUpdate sets the real value from then on.
    pass->intensity = 0;
    if (!ReadMaterial(settings.blitMaterial, *pass)) {
        // A later fault can leave the tint or overlay already written, so the half-filled pass is
        // switched off and not kept.
        pass->SetEnabled(false);
        return;
    }
    customRenderPass = pass;
}

void IceEffectPostProcess::LateUpdate() {
    if (!customRenderPass) return;
    // freezing is static, so all instances follow the same meter. It is asked anew each time and
    // clamped, and an unset function must be tested first because calling an empty std::function
    // throws.
    customRenderPass->intensity = freezing ? std::clamp(freezing(), 0.f, 1.f) : 0.f;
}
