#pragma once
#include <functional>
#include <string>

#include "engine/render/FullScreenPass.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// The snowy level's cold over the whole picture: a pass drawn through its material, a blue tint and a
// frost vignette that grow as the figure freezes. The material is read once; nothing here changes it.
class IceEffectPostProcess : public engine::Component {
public:
    struct CustomSettings {
        std::string blitMaterial;  // resource path of the material; empty leaves the picture alone
    };

    CustomSettings settings;
    engine::Ref<engine::FullScreenPass> customRenderPass;

    // How frozen the figure is, 0 to 1; set by whoever holds the cold meter. Unset: never cold.
    static inline std::function<float()> freezing;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Create();
};
