#include "Random.h"

#include <chrono>
#include <cmath>
#include <random>

namespace {

class ClockSeededRandom final : public RandomSource {
public:
    ClockSeededRandom()
        : engine_(static_cast<std::mt19937_64::result_type>(
              std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

    double nextUnit() override {
        // generate_canonical may round up to 1.0; the draw must stay below it.
        const double u = dist_(engine_);
        return u < 1.0 ? u : std::nextafter(1.0, 0.0);
    }

private:
    std::mt19937_64 engine_;
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

RandomSource* replacement = nullptr;

} // namespace

namespace randomness {

RandomSource& source() {
    static ClockSeededRandom clockSeeded;
    return replacement ? *replacement : clockSeeded;
}

void setSource(RandomSource* r) {
    replacement = r;
}

} // namespace randomness
