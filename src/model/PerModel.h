#pragma once
// Values that differ from printer model to printer model, written so that a model cannot be
// half added: a list of per-model values names exactly one value for each model, and the
// models an item is offered on are a named set.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "model/PrinterModel.h"

namespace corvane {

template <typename T>
using PerModel = std::array<T, MODEL_COUNT>;

// One value for each model, in model order: `ByModel<int32_t>({4, 4, 2, …})`. A list of any
// other length stops the build.
template <typename T, size_t N>
consteval PerModel<T> ByModel(const T (&values)[N]) {
    static_assert(N == MODEL_COUNT, "one value for each printer model");
    PerModel<T> all{};
    for (size_t m = 0; m < N; ++m) all[m] = values[m];
    return all;
}

// The models by name.
constexpr PrinterModel LP_100 = 0;
constexpr PrinterModel LP_100Z = 1;
constexpr PrinterModel LP_200 = 2;
constexpr PrinterModel LP_200Z = 3;
constexpr PrinterModel LP_300 = 4;
constexpr PrinterModel LP_300Z = 5;
constexpr PrinterModel LP_400 = 6;
constexpr PrinterModel LP_400Z = 7;
constexpr PrinterModel LP_350 = 8;
constexpr PrinterModel LP_350Z = 9;
constexpr PrinterModel LP_500 = 10;
constexpr PrinterModel LP_500Z = 11;

// The models something is offered on. It has no empty default: every row names its models.
class ModelSet {
public:
    consteval explicit ModelSet(const PerModel<int32_t>& members) {
        for (size_t m = 0; m < members.size(); ++m) {
            if (members[m] != 0) m_members = static_cast<uint16_t>(m_members | 1u << m);
        }
    }
    // 1 for a member, else 0.
    constexpr int32_t operator[](size_t model) const { return (m_members >> model) & 1; }

private:
    static_assert(MODEL_COUNT <= 16, "a model set is one bit a model");
    uint16_t m_members = 0;
};

// The models named.
consteval ModelSet ModelsOf(std::initializer_list<PrinterModel> models) {
    PerModel<int32_t> members{};
    for (const PrinterModel model : models) {
        if (model < 0 || model >= MODEL_COUNT) throw "not a printer model";
        members[static_cast<size_t>(model)] = 1;
    }
    return ModelSet(members);
}

// The native models named, each with its emulation (the model after it).
consteval ModelSet FamiliesOf(std::initializer_list<PrinterModel> natives) {
    PerModel<int32_t> members{};
    for (const PrinterModel native : natives) {
        if (native < 0 || native % 2 != 0 || native + 1 >= MODEL_COUNT) throw "not a native printer model";
        members[static_cast<size_t>(native)] = 1;
        members[static_cast<size_t>(native) + 1] = 1;
    }
    return ModelSet(members);
}

consteval ModelSet EveryModelWhere(bool (*member)(PrinterModel)) {
    PerModel<int32_t> members{};
    for (PrinterModel model = 0; model < MODEL_COUNT; ++model)
        members[static_cast<size_t>(model)] = member(model) ? 1 : 0;
    return ModelSet(members);
}

constexpr ModelSet EVERY_MODEL = EveryModelWhere([](PrinterModel) { return true; });
constexpr ModelSet NO_MODEL = EveryModelWhere([](PrinterModel) { return false; });
constexpr ModelSet NATIVE_MODELS = EveryModelWhere([](PrinterModel model) { return model % 2 == 0; });
constexpr ModelSet EMULATION_MODELS = EveryModelWhere([](PrinterModel model) { return model % 2 == 1; });

}  // namespace corvane
