/*
 * Keeps the bookkeeping of a bundle fetch that several requests share: the first creates the
 * record, later ones join through UpdateData, and ClearData takes one out again. The count and the
 * observer list change together, but a request without an observer changes only the count.
 */
#include "content/bundles/DownloadData.h"

namespace YARQAssets {

std::shared_ptr<DownloadData> DownloadData::GetEmpty(const std::string& asset_name, const std::string& full_path,
                                                     int32_t save_flag, int32_t target_version,
                                                     const std::string& hash, bool parse_script, bool load_first,
                                                     const delegateProgress& progress) {
    auto data = std::make_shared<DownloadData>();
    data->bundleName = asset_name;
    data->bundlePath = full_path;
    data->version = target_version;
    data->hash = hash;
    data->saveFlag = save_flag;
    // The creating request counts as the first user, so it must not call UpdateData for itself.
    data->referenceCount = 1;
    data->load_immediately = load_first;
    data->parse_script = parse_script;
    data->AddObserver(progress);
    return data;
}

// Flags only accumulate: 2 joined by 4 gives 6, and ClearData does not take them back. Path,
// version, hash and the two load options stay as the first request set them.
void DownloadData::UpdateData(int32_t save_flag, const delegateProgress& progress) {
    saveFlag |= save_flag;
    ++referenceCount;
    AddObserver(progress);
}

// Only lowers the count; acting on a count of zero is left to the caller.
void DownloadData::ClearData(const delegateProgress& progress) {
    --referenceCount;
    RemoveObserver(progress);
}

void DownloadData::AddObserver(const delegateProgress& progress) {
    if (progress) callbackProgress.push_back(progress);
}

void DownloadData::RemoveObserver(const delegateProgress& progress) {
    if (!progress) return;
    for (auto it = callbackProgress.rbegin(); it != callbackProgress.rend(); ++it)
        if (*it == progress) {
            // A reverse iterator's base() lies one element further on, hence the step before
            // converting: for the last of three observers, std::next(it).base() points at index 2.
            // The erase invalidates the loop's iterators, so the method returns at once.
            callbackProgress.erase(std::next(it).base());
            return;
        }
}

void DownloadData::Notify(float fraction) const {
    const std::vector<delegateProgress> observers = callbackProgress;  // an observer may detach itself
    for (const delegateProgress& observer : observers) observer(bundleName, fraction);
}

}  // namespace YARQAssets
