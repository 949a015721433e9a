#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A built-in list of shader variants to compile ahead of first use. Headless, warming up
// marks the variants compiled. The resource is {"variants": ["Shader/Name", ...]}.
class ShaderVariantCollection {
public:
    // The collection at a resource path; nothing when it is missing or not such a list.
    static std::shared_ptr<ShaderVariantCollection> Load(std::string_view path);

    const std::vector<std::string>& variants() const { return m_variants; }
    int variantCount() const { return static_cast<int>(m_variants.size()); }
    bool isWarmedUp() const { return m_warmedUp; }
    void WarmUp() { m_warmedUp = true; }

private:
    std::vector<std::string> m_variants;
    bool m_warmedUp = false;
};

}  // namespace engine
