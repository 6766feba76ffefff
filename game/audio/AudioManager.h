#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/audio/BGMType.h"
#include "game/core/MonoSingleton.h"
#include "game/core/SoundEffectType.h"

// All sound of a level: one source per effect kind and per music track, found as the children of
// "AudioSources" named "SFX_<kind>..." and "BGM_<track>...". A child naming no kind, or a second
// child for one kind, is an error in the scene (engine::SceneError naming the child).
class AudioManager : public MonoSingleton<AudioManager> {
public:
    static constexpr const char* SoundEffectPath = "Audio/SoundEffect/Audio_";
    static constexpr const char* EndingSoundEffectPath = "Audio/SoundEffect/Ending/Audio_";
    static constexpr const char* MusicPath = "Audio/Music/Music_";

    std::map<SoundEffectType, engine::Ref<engine::AudioSource>> audioSources_SFX;
    std::map<BGMType, engine::Ref<engine::AudioSource>> audioSources_BGM;
    float volumeFadeTime = 1;
    float rainReduceVolume = -10;
    float _rainInitVolume = 0.8f;
    engine::Ref<engine::AudioSource> _curRegionTarget;
    engine::Ref<engine::AudioSource> _curEndingEffect;
    engine::TweenPtr tweener;

    void GetAudioSources();
    void PlaySoundEffect(SoundEffectType type, const std::string& name);
    void Splashing(bool isPlay, bool haveProtect);
    void Splashing(bool isPlay);
    void SplashingParticle(bool isPlay, bool haveProtect);
    std::string GetMusicName() const;
    // "Music_Forest" gives "Forest"; a name without "_" is kept whole.
    static std::string MusicName(const std::string& clipName);
    static const std::string& BGMName(BGMType type);
    void PlayMusic(const std::string& name);
    void PlayMusic(std::shared_ptr<engine::AudioClip> clip);
    void ChangeRegion(bool isForest);
    void StopMusic();
    void RainingOnUmbrella(bool isTrue);
    void Raining(bool isTrue);
    void ExpandRainVolme();
    void RecoverRainVolme();
    void Ending();
    void ChangeEndingEffect(bool isActive);
    void PlayEndingEffect(const std::string& name);

    void OnEnterDoorFinish(const std::any& shop);
    void OnExitDoorStart(const std::any& shop);
    void OnGameOver();

    engine::AudioSource* Sfx(SoundEffectType type) const;
    engine::AudioSource* Bgm(BGMType type) const;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void SetEnabled(engine::AudioSource* source, bool on);
    static void SetObjectActive(engine::AudioSource* source, bool on);
};
