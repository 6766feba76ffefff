#pragma once
#include <map>
#include <string>

#include "engine/scene/Ref.h"
#include "game/core/MonoSingleton.h"

class UmbrellaRecoveryPoint;

// The level's checkpoints by index and the current one. The index belongs to the program run,
// so it survives the reload that restarts a failed run; the map is rebuilt on every level load.
class UmbrellaRecoveryPointManager : public MonoSingleton<UmbrellaRecoveryPointManager> {
public:
    std::map<int, engine::Ref<UmbrellaRecoveryPoint>> allPoints;

    int UmbrellaRecoveryPointIndex() const { return umbrellaRecoveryPointIndex; }
    void SetUmbrellaRecoveryPointIndex(int value);

    void OnGameStart();
    void OnLevelChange();
    UmbrellaRecoveryPoint* GetCurPoint();
    void SetRecoveryPoint(int index);
    std::string AllPointsText() const;

protected:
    void Start() override;

private:
    static inline int umbrellaRecoveryPointIndex = 0;
};
