// The kinds tests' board fixture, built into this program as well.
#include "kinds/KindsFixture.cpp"
