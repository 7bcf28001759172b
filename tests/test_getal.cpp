#include <gtest/gtest.h>
TEST(Leeg, Leeg) {}
