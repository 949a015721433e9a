#include "content/versions/AssetBundleEtcData.h"

