#pragma once

// The collection popup as the simulation sees it, handed out by StageScreens::Collection() while
// the popup exists.
class CollectionScreen {
public:
    // Every slot and the gem count.
    virtual void Refresh() = 0;
    // Every slot re-reads its item, then refreshes.
    virtual void UpdateDatas() = 0;

protected:
    ~CollectionScreen() = default;
};
