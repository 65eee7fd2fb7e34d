#pragma once
// The city table of local rainstorm formulas q = A1(1 + C lg P) / (t + b)^n.
#include <span>
#include <string_view>
#include <vector>

namespace vexal::swy {

// One row; the texts are written into the form as they stand.
struct City {
    std::string_view province, name, a1, c, b, n;
};

// The 178 rows in table order.
std::span<const City> Cities();

// Provinces in table order, each once.
std::vector<std::string_view> Provinces();

// Cities of `province` in table order; none for an unknown province.
std::vector<std::string_view> CitiesOf(std::string_view province);

// The row of `province` and `name`; nullptr when there is none.
const City* FindCity(std::string_view province, std::string_view name);

}  // namespace vexal::swy
