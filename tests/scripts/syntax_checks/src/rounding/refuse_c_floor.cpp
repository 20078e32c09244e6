// A C-style cast of a floor.
#include <cmath>
long Floor(double value) { return (long)std::floor(value); }
