// Built by CompileChecks.cmake, once for each CASE: a table of per-model values builds only
// when it gives every model its value.

#include "model/ModelTraits.h"
#include "model/PageRows.h"

namespace corvane {

#if CASE == 1
// One value for each model.
constexpr PerModel<int32_t> speeds = ByModel<int32_t>({4, 4, 2, 2, 2, 2, 5, 5, 4, 4, 4, 4});
constexpr PageRow row{.entry = 1, .available = EVERY_MODEL};
#elif CASE == 2
// One model short: the last model would silently get 0.
constexpr PerModel<int32_t> speeds = ByModel<int32_t>({4, 4, 2, 2, 2, 2, 5, 5, 4, 4, 4});
#elif CASE == 3
// One value too many.
constexpr PerModel<RowText> texts =
    ByModel<RowText>({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
#elif CASE == 4
// Eleven traits rows for twelve models.
constexpr PerModel<ModelTraits> traits = ByModel<ModelTraits>({{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
#elif CASE == 5
// A row that names no models.
constexpr PageRow row{.entry = 1, .valueList = 0};
#endif

}  // namespace corvane
