#pragma once
// The codec template and the types of its signatures, named without the JSON library: a header
// that declares the codec of its own type includes this; the files that read or write fields
// include JsonCodec.h for the codecs of the plain types and the readers that call them.
#include "platform/engine/JsonFwd.h"

namespace engine {

class LoadContext;
struct SaveContext;

template <class T, class Enable = void>
struct JsonCodec;

// The JSON type as the return type of a codec template defined where the library is not
// included: named through the codec's parameter, it is checked only where a function is used
// (by a file that includes the library), not where the template is defined.
template <class T>
struct JsonFor {
    using type = Json;
};
template <class T>
using JsonOf = typename JsonFor<T>::type;

}  // namespace engine
