/*
 * Builds the groups of the shared mixer from a list in the scene, then sets volumes on that mixer
 * by parameter name. Awake exposes the names given in the list, so it has to run before the volume
 * methods can reach those parameters. The volumes live in the mixer and not in this component.
 */
#include "game/audio/AudioMixerManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/resources/SceneError.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

HOMEWARD_COMPONENT(AudioMixerManager);

void AudioMixerManager::Reflect(engine::FieldVisitor& v) {
    engine::ReflectRecords<Group>(v, "audioMixer", audioMixer, [](engine::FieldVisitor& g, Group& group) {
        g.Field("name", group.name);
        g.Field("parent", group.parent);
        g.Field("exposed", group.exposed);
        g.Field("decibels", group.decibels);
    });
}

// The groups are made once and kept from scene to scene with the volumes last written; the scene's
// mixer object comes first, so the settings find its parameters when they apply the stored levels.
void AudioMixerManager::Awake() {
    MonoSingleton::Awake();
    engine::AudioMixer& mixer = engine::AudioMixer::Main();
    for (size_t i = 0; i < audioMixer.size(); ++i) {
        const Group& group = audioMixer[i];
        const std::string parent = group.parent.empty() ? "Master" : group.parent;
        // Groups are added in list order, so a parent has to stand before its children or be in
        // the mixer already. A list with a child first stops here, and the error names its index.
        if (group.name.empty() || !mixer.HasGroup(parent))
            throw engine::SceneError(engine::World::Get().sceneName(),
                                     gameObject()->name + "/AudioMixerManager/audioMixer[" + std::to_string(i) + "]",
                                     group.name.empty() ? "a group without a name"
                                                        : "parent \"" + parent + "\" is no group listed before it");
        mixer.AddGroup(group.name, parent, group.decibels);
        if (!group.exposed.empty()) mixer.ExposeParameter(group.exposed, group.name);
    }
}

void AudioMixerManager::SetMusicVolume(float value) {
    engine::AudioMixer::Main().SetFloat("BGM_Main", value);
    // BGM_Rain is also written by SetAudioVolume and SetRainVolume; whichever is called last
    // decides the rain's level.
    engine::AudioMixer::Main().SetFloat("BGM_Rain", value);
}

float AudioMixerManager::GetMusicVolume() {
    // The 0 is what the caller gets if GetFloat does not fill the value in. BGM_Main stands for
    // both music parameters here.
    float value = 0;
    engine::AudioMixer::Main().GetFloat("BGM_Main", value);
    return value;
}

void AudioMixerManager::SetAudioVolume(float value) {
    engine::AudioMixer::Main().SetFloat("BGM_Rain", value);
    engine::AudioMixer::Main().SetFloat("SFX", value);
}

void AudioMixerManager::SetRainVolume(float value) { engine::AudioMixer::Main().SetFloat("BGM_Rain", value); }
