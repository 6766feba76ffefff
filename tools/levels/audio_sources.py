"""The sound of a level scene: the mixer with its three exposed volumes, the "AudioSources" object with
one source per kind of sound effect and per music track, and the board at the forest's edge where the
street music hands over to the forest's.

make_levels.py puts these into every level; check_levels.py reads CLIPS to check every clip a scene,
a prefab or the code names.
"""

# Every clip of the game by resource path (without extension), under assets/Resources.
MUSIC = ["Main", "Forest", "Rain", "Home", "Bakery", "Grocer", "AccessoryShop", "Stationer", "FlowerStall",
         "Pharmacy", "TeaShop", "Dead1", "Dead2", "Dead3", "Ending"]
ENDING_EFFECTS = ["Sea", "Desert", "Mountain", "Rainforest"]
EFFECTS = ["DoorOpen", "DoorClose", "UmbrellaUp", "UmbrellaDown", "IceBreak1", "IceBreak2", "IceBreak3", "Click",
           "Buy", "ServiceBell", "AeolianBell", "Typing", "BicycleBell", "Horn", "MotorcyclePass", "CarPass",
           "Rain", "Splash", "SplashProtected", "SplashParticle", "SplashProtectedParticle"]
MUSIC_PATH = "Audio/Music/Music_"
EFFECT_PATH = "Audio/SoundEffect/Audio_"
ENDING_EFFECT_PATH = "Audio/SoundEffect/Ending/Audio_"
CLIPS = ([MUSIC_PATH + n for n in MUSIC] + [EFFECT_PATH + n for n in EFFECTS] +
         [ENDING_EFFECT_PATH + n for n in ENDING_EFFECTS])

# Effect names the code plays by name (door sequences, the umbrella, the ice, buttons), and the music
# names a building's `music` field may give.
CODE_EFFECTS = ["DoorOpen", "DoorClose", "UmbrellaUp", "UmbrellaDown", "IceBreak1", "IceBreak2", "IceBreak3",
                "Click"]

# Mixer groups: the street and building music, the rain music, the effects. The settings write the
# three exposed volumes in decibels.
MIXER = [{"name": "Music", "parent": "Master", "exposed": "BGM_Main"},
         {"name": "Rain", "parent": "Master", "exposed": "BGM_Rain"},
         {"name": "SFX", "parent": "Master", "exposed": "SFX"}]

# The board at the forest's edge, by level: beyond its x the forest music plays. The first street's
# home stands at the edge of the woods.
FOREST_EDGE = {1: 124.0}


def _source(name, clip=None, loop=False, volume=1.0, play_on_awake=True, enabled=True, active=True, group="SFX"):
    comp = {"type": "AudioSource", "loop": loop, "volume": volume, "playOnAwake": play_on_awake,
            "outputGroup": group}
    if clip:
        comp["clip"] = clip
    if not enabled:
        comp["enabled"] = False
    o = {"name": name, "components": [comp]}
    if not active:
        o["active"] = False
    return o


def sources():
    """One source per kind. The one-shot sources carry no clip of their own; the loops are switched on and
    off (rain on the umbrella, splashes) or faded between 0 and 1 (hydrant jets, the two street tracks)."""
    return [
        _source("SFX_UI", play_on_awake=False),
        _source("SFX_Rain", EFFECT_PATH + "Rain", loop=True, enabled=False),
        _source("SFX_Door", play_on_awake=False),
        _source("SFX_Umbrella", play_on_awake=False),
        _source("SFX_Vehicle", play_on_awake=False),
        _source("SFX_Splash", EFFECT_PATH + "Splash", loop=True, enabled=False),
        _source("SFX_SplashParticle", EFFECT_PATH + "SplashParticle", loop=True, volume=0.0),
        _source("SFX_SplashProtectedParticle", EFFECT_PATH + "SplashProtectedParticle", loop=True, volume=0.0),
        _source("SFX_SplashProtected", EFFECT_PATH + "SplashProtected", loop=True, enabled=False),
        _source("SFX_IceBreak", play_on_awake=False),
        _source("BGM_Main", MUSIC_PATH + "Main", loop=True, group="Music"),
        _source("BGM_Forest", MUSIC_PATH + "Forest", loop=True, volume=0.0, play_on_awake=False, group="Music"),
        # Outdoors the rain bed plays at 0.8; indoors it is turned to 0.
        _source("BGM_Rain", MUSIC_PATH + "Rain", loop=True, volume=0.8, group="Rain"),
        # These start when their objects are switched on: game over, the finale, its landscapes.
        _source("BGM_Dead", active=False, group="Music"),
        _source("BGM_Ending", MUSIC_PATH + "Ending", active=False, group="Music"),
        _source("BGM_EndingEffect", loop=True, volume=0.0, active=False, group="SFX"),
        _source("BGM_AnotherEndingEffect", loop=True, volume=0.0, active=False, group="SFX"),
    ]


def audio_objects():
    """The scene's first objects: the mixer comes before every manager, so the settings find its
    parameters when they apply the stored volumes."""
    mixer = {"name": "AudioMixer", "components": [{"type": "AudioMixerManager", "audioMixer": MIXER}]}
    return [mixer, {"name": "AudioSources", "children": sources()}]


def forest_boards(level, y=0.0):
    if level not in FOREST_EDGE:
        return []
    board = {"name": "GuideBoard_Forest", "position": [FOREST_EDGE[level], y],
             "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [2.0, 3.0], "offset": [0, 1.5]},
                            {"type": "GuideBoard"}],
             "tag": "Interactive", "layer": "Interactive"}
    return [board]

