// A bare truncation and a functional cast of a double.
int Whole(double value) { return static_cast<int>(value) + int(value * 2); }
