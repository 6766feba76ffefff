/*
 * Finds the level's audio sources by object name, keeps them in two maps by kind, and plays
 * effects, music and rain through them. Awake subscribes to the door and game-over events and
 * collects the sources. _curRegionTarget is the music source that track changes, region changes
 * and stops act on; _curEndingEffect is whichever of the two ending sources was started last. Sfx
 * and Bgm return null for a source the level lacks, and the methods here allow for that.
 */
#include "game/audio/AudioManager.h"

#include <vector>

#include "engine/log/Log.h"
#include "engine/resources/SceneError.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioMixerManager.h"
#include "game/core/ArchivesManager.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"

HOMEWARD_COMPONENT(AudioManager);

namespace {
// The part of a source's name after the first "_" and before the next one.
std::string KindPart(const std::string& name) {
    // "SFX_Door_01" gives "Door": the first "_" is at 3, the next at 8, so 4 characters are taken.
    // Without a "_" the result is empty, which ParseKind refuses.
    size_t first = name.find('_');
    if (first == std::string::npos) return "";
    size_t next = name.find('_', first + 1);
    return name.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
}

// ParseKind casts a name's position to SoundEffectType, so the order here has to follow that enum.
const std::vector<std::string> kSfxNames = {"UI",
                                            "Rain",
                                            "Door",
                                            "Umbrella",
                                            "Vehicle",
                                            "Splash",
                                            "SplashParticle",
                                            "SplashProtectedParticle",
                                            "SplashProtected",
                                            "IceBreak"};
// The order has to follow BGMType; ParseKind goes from name to value and BGMName from value to
// name.
const std::vector<std::string> kBgmNames = {
    "Main", "Forest", "Rain", "Dead", "Ending", "EndingEffect", "AnotherEndingEffect"};

engine::SceneError SourceError(const std::string& object, const std::string& problem) {
    return engine::SceneError(engine::World::Get().sceneName(), "AudioSources/" + object, problem);
}

// The kind a source child names; a name that is no kind stops the collection.
template <class Kind>
Kind ParseKind(const std::vector<std::string>& names, const std::string& object, const char* family) {
    // Compared as a whole, so "SplashParticle" is not taken for "Splash".
    const std::string kind = KindPart(object);
    for (size_t i = 0; i < names.size(); ++i)
        if (kind == names[i]) return static_cast<Kind>(i);
    throw SourceError(object, "\"" + kind + "\" is no " + family + " kind");
}

template <class Kind>
void AddSource(std::map<Kind, engine::Ref<engine::AudioSource>>& sources, Kind kind, engine::AudioSource* source) {
    const std::string& object = source->gameObject()->name;
    // emplace keeps the first source and reports false when the kind is already taken.
    if (!sources.emplace(kind, source).second) throw SourceError(object, "a second source for " + KindPart(object));
}
}  // namespace

// The index is not checked, so the type has to be one that has a name in kBgmNames.
const std::string& AudioManager::BGMName(BGMType type) { return kBgmNames[static_cast<size_t>(type)]; }

void AudioManager::Reflect(engine::FieldVisitor& v) {
    v.Field("volumeFadeTime", volumeFadeTime);
    v.Field("rainReduceVolume", rainReduceVolume);
}

void AudioManager::Awake() {
    MonoSingleton::Awake();
    EventCenter& bus = EventCenter::Instance();
    bus.AddEventListener<std::any>(DEF::Event_EnterDoorFinish, this, &AudioManager::OnEnterDoorFinish);
    bus.AddEventListener<std::any>(DEF::Event_ExitDoorStart, this, &AudioManager::OnExitDoorStart);
    bus.AddEventListener(DEF::Event_GameOver, this, &AudioManager::OnGameOver);
    GetAudioSources();
}

// Each removal repeats the event and method of a subscription in Awake; the two lists have to
// change together.
void AudioManager::OnDestroy() {
    EventCenter& bus = EventCenter::Instance();
    bus.RemoveEventListener<std::any>(DEF::Event_EnterDoorFinish, this, &AudioManager::OnEnterDoorFinish);
    bus.RemoveEventListener<std::any>(DEF::Event_ExitDoorStart, this, &AudioManager::OnExitDoorStart);
    bus.RemoveEventListener(DEF::Event_GameOver, this, &AudioManager::OnGameOver);
    // Calls off a track change still under way, whose callback could otherwise start a clip after
    // the manager is gone.
    if (tweener) tweener->Kill();
}

// Can run again later, from Raining or OnEnterDoorFinish. Besides refilling the maps it then sets
// _curRegionTarget back to Main and _curEndingEffect back to EndingEffect, whatever was current
// before.
void AudioManager::GetAudioSources() {
    audioSources_SFX.clear();
    audioSources_BGM.clear();
    engine::GameObject* root = engine::World::Get().Find("AudioSources");
    if (root) {
        for (engine::AudioSource* source : root->GetComponentsInChildren<engine::AudioSource>(true)) {
            const std::string& name = source->gameObject()->name;
            // "SFX" is tested first, so a name holding both marks counts as an effect. A source
            // with neither mark is passed over without an error.
            if (name.find("SFX") != std::string::npos) {
                AddSource(audioSources_SFX, ParseKind<SoundEffectType>(kSfxNames, name, "sound effect"), source);
            } else if (name.find("BGM") != std::string::npos) {
                BGMType type = ParseKind<BGMType>(kBgmNames, name, "music");
                engine::Log::Write(BGMName(type));
                AddSource(audioSources_BGM, type, source);
            }
        }
    }
    _curRegionTarget = Bgm(BGMType::Main);
    _curEndingEffect = Bgm(BGMType::EndingEffect);
}

engine::AudioSource* AudioManager::Sfx(SoundEffectType type) const {
    auto it = audioSources_SFX.find(type);
    return it == audioSources_SFX.end() ? nullptr : it->second.get();
}

engine::AudioSource* AudioManager::Bgm(BGMType type) const {
    auto it = audioSources_BGM.find(type);
    return it == audioSources_BGM.end() ? nullptr : it->second.get();
}

// Acts only on a real change, so callers may repeat the same state as often as they like.
void AudioManager::SetEnabled(engine::AudioSource* source, bool on) {
    if (source && source->enabled() != on) source->SetEnabled(on);
}

void AudioManager::SetObjectActive(engine::AudioSource* source, bool on) {
    if (source) source->gameObject()->SetActive(on);
}

void AudioManager::PlaySoundEffect(SoundEffectType type, const std::string& name) {
    // The clip is loaded before the source is looked up, so a missing clip is logged even in a
    // level without a source for this kind.
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load(SoundEffectPath + name);
    if (!clip) {
        engine::Log::Fault("NO AUDIO CLIP:" + name);
        return;
    }
    engine::Log::Write("SoundEffectType" + name);
    engine::AudioSource* source = Sfx(type);
    if (!source) return;
    // Umbrella sounds never overlap.
    if (type == SoundEffectType::Umbrella && source->isPlaying()) return;
    source->PlayOneShot(clip);
}

void AudioManager::Splashing(bool isPlay, bool haveProtect) {
    // At most one of the two sources is on: haveProtect picks which, and a change of it swaps
    // them. The overload without haveProtect switches both together.
    SetEnabled(Sfx(SoundEffectType::Splash), isPlay && !haveProtect);
    SetEnabled(Sfx(SoundEffectType::SplashProtected), isPlay && haveProtect);
}

void AudioManager::Splashing(bool isPlay) {
    SetEnabled(Sfx(SoundEffectType::Splash), isPlay);
    SetEnabled(Sfx(SoundEffectType::SplashProtected), isPlay);
}

void AudioManager::SplashingParticle(bool isPlay, bool haveProtect) {
    if (engine::AudioSource* s = Sfx(SoundEffectType::SplashParticle)) s->FadeTo(isPlay ? 1.f : 0.f, 0.1f);
    if (engine::AudioSource* s = Sfx(SoundEffectType::SplashProtectedParticle))
        s->FadeTo(haveProtect ? 1.f : 0.f, 0.1f);
}

std::string AudioManager::GetMusicName() const {
    if (!_curRegionTarget) return "";
    return MusicName(_curRegionTarget->clipName());
}

std::string AudioManager::MusicName(const std::string& name) {
    // Only the first "_" splits the name, so "Music_Dead_2" gives "Dead_2".
    size_t first = name.find('_');
    return first == std::string::npos ? name : name.substr(first + 1);
}

void AudioManager::PlayMusic(const std::string& name) {
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load(MusicPath + name);
    if (!clip) {
        engine::Log::Fault("NO MUSIC:" + name);
        return;
    }
    PlayMusic(clip);
}

// Changes the track on one source: fade out, swap the clip, fade in. Each fade takes
// volumeFadeTime, so with the default of 1 the whole change takes 2.
void AudioManager::PlayMusic(std::shared_ptr<engine::AudioClip> clip) {
    // Drops the hand-over of an earlier call, so that the clip asked for last is the one that
    // plays.
    if (tweener) tweener->Kill();
    engine::Ref<engine::AudioSource> source = _curRegionTarget;
    if (!source) return;
    float fade = volumeFadeTime;
    float from = source->volume;
    // The source fades on its own clock; the tween only times the hand-over to the new clip.
    source->FadeTo(0, fade);
    tweener = engine::Tweens::Value(from, 0, fade, [](float) {})
                  ->SetEase(engine::Ease::Linear)
                  ->SetUpdate(true)
                  ->OnComplete([source, clip, fade] {
                      // Checked again because the source may have gone during the fade. The
                      // callback holds the source that was current at the call, not the one
                      // _curRegionTarget names by now.
                      if (!source) return;
                      source->SetClip(clip);
                      source->Play();
                      source->FadeTo(1, fade);
                  });
}

// Cross-fades between the Main and Forest sources, which both keep their own clip.
void AudioManager::ChangeRegion(bool isForest) {
    engine::AudioSource* target = Bgm(isForest ? BGMType::Forest : BGMType::Main);
    engine::AudioSource* other = Bgm(isForest ? BGMType::Main : BGMType::Forest);
    // Asking for the region already playing changes nothing, so repeated calls do not restart the
    // fades; a level without the wanted source keeps its current music.
    if (!target || target == _curRegionTarget.get()) return;
    _curRegionTarget = target;
    // Running fades are stopped first, so that the volume tested below holds still and the new
    // fades do not compete with old ones.
    target->KillFade();
    if (other) other->KillFade();
    // Play is called only on a source that is all but silent. On a quick return the old track may
    // still be at 0.6, say, and is then just raised again from there.
    if (target->volume < 0.1f) target->Play();
    if (other) other->FadeTo(0, volumeFadeTime);
    target->FadeTo(1, volumeFadeTime);
}

void AudioManager::StopMusic() {
    // The source stays the current target, so a later PlayMusic can bring it back up.
    if (_curRegionTarget) _curRegionTarget->FadeTo(0, volumeFadeTime);
}

void AudioManager::RainingOnUmbrella(bool isTrue) { SetEnabled(Sfx(SoundEffectType::Rain), isTrue); }

void AudioManager::Raining(bool isTrue) {
    SetEnabled(Sfx(SoundEffectType::Rain), isTrue);
    // Looks for the sources again when no rain source is known. In a level that has none, this
    // repeats the scene search on each call.
    if (!Bgm(BGMType::Rain)) GetAudioSources();
    SetEnabled(Bgm(BGMType::Rain), isTrue);
}

void AudioManager::ExpandRainVolme() { AudioMixerManager::SetRainVolume(1); }

void AudioManager::RecoverRainVolme() { AudioMixerManager::SetRainVolume(0.8f); }

void AudioManager::OnEnterDoorFinish(const std::any&) {
    if (!Bgm(BGMType::Rain)) GetAudioSources();
    // Muted by volume and not disabled, so OnExitDoorStart can bring the rain back by setting
    // _rainInitVolume.
    if (engine::AudioSource* rain = Bgm(BGMType::Rain)) rain->volume = 0;
    // The roof test rests indoors, so nothing else would stop the drumming on the umbrella; it starts
    // again with the first roof test outside.
    RainingOnUmbrella(false);
}

void AudioManager::OnExitDoorStart(const std::any&) {
    if (engine::AudioSource* rain = Bgm(BGMType::Rain)) rain->volume = _rainInitVolume;
}

void AudioManager::OnGameOver() {
    // A track change still waiting would otherwise raise the level's music again over the Dead
    // track.
    if (tweener) tweener->Kill();
    if (_curRegionTarget) {
        // The fade has to end before the volume is set, or it would go on writing its own values
        // over the 0.
        _curRegionTarget->KillFade();
        _curRegionTarget->volume = 0;
    }
    engine::AudioSource* dead = Bgm(BGMType::Dead);
    if (!dead) return;
    // Each level has its own track: level 2 loads "Audio/Music/Music_Dead2".
    const std::string name = "Dead" + std::to_string(ArchivesManager::CurrentLevel());
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load(MusicPath + name);
    if (!clip) engine::Log::Fault("NO MUSIC:" + name);
    dead->SetClip(clip);
    // There is no Play call here; the object is switched on last, when the clip is already in
    // place.
    SetObjectActive(dead, true);
}

void AudioManager::Ending() { SetObjectActive(Bgm(BGMType::Ending), true); }

// Both sources are switched together, since PlayEndingEffect alternates between them.
void AudioManager::ChangeEndingEffect(bool isActive) {
    SetObjectActive(Bgm(BGMType::EndingEffect), isActive);
    SetObjectActive(Bgm(BGMType::AnotherEndingEffect), isActive);
}

// Uses two sources in turn, so that the old effect can fade out while the new one fades in.
// GetAudioSources makes EndingEffect current, so the first call plays on AnotherEndingEffect, the
// second on EndingEffect, and so on.
void AudioManager::PlayEndingEffect(const std::string& name) {
    engine::AudioSource* current = _curEndingEffect.get();
    engine::AudioSource* effect = Bgm(BGMType::EndingEffect);
    engine::AudioSource* another = Bgm(BGMType::AnotherEndingEffect);
    engine::AudioSource* next = current == effect ? another : effect;
    // Calls may follow each other faster than volumeFadeTime, so both sources can still be fading
    // from the last one.
    if (current) current->KillFade();
    if (next) next->KillFade();
    // Stored even when null: without an AnotherEndingEffect source the first call plays nothing,
    // and the next one finds no current source and takes EndingEffect.
    _curEndingEffect = next;
    if (!next) return;
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load(EndingSoundEffectPath + name);
    if (!clip) engine::Log::Fault("NO AUDIO CLIP:" + name);
    next->SetClip(clip);
    next->Play();
    if (current) current->FadeTo(0, volumeFadeTime, true);
    next->FadeTo(1, volumeFadeTime, true);
}
