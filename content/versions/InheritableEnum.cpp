/*
 * Looks up names and positions in the value list that GetCurrFieldInfos supplies. NameIndex and
 * GetNames share the order made by Sorted, so a position from one fits the list of the other when
 * both use the same fields.
 */
#include "content/versions/InheritableEnum.h"

#include <algorithm>

namespace YARQAssets {

InheritableEnum::FieldInfos InheritableEnum::Sorted(const FieldInfos& fields) {
    FieldInfos sorted = fields;
    // The stable sort keeps equal numbers in declaration order, so NameIndex finds the same entry
    // as ToString.
    std::stable_sort(sorted.begin(), sorted.end(), [](const FieldInfo& a, const FieldInfo& b) { return a.value < b.value; });
    return sorted;
}

int InheritableEnum::NameIndex() const {
    // For A=5, B=-1, C=0 the order is B, C, A: value 5 has position 2, and ValidMax is 2.
    const FieldInfos sorted = Sorted(GetCurrFieldInfos());
    for (size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i].value == Value) return int(i);
    return -1;
}

int InheritableEnum::ValidMax() const {
    const FieldInfos& fields = GetCurrFieldInfos();
    return int(std::count_if(fields.begin(), fields.end(), [](const FieldInfo& f) { return f.value >= 0; }));
}

std::string InheritableEnum::ToString() const {
    for (const FieldInfo& f : GetCurrFieldInfos())
        if (f.value == Value) return f.name;
    return "";
}

std::vector<std::string> InheritableEnum::GetNames(const FieldInfos& fields) {
    std::vector<std::string> names;
    for (const FieldInfo& f : Sorted(fields)) names.push_back(f.name);
    return names;
}

}  // namespace YARQAssets
