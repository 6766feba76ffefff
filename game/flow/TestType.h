#pragma once

// Where the development start puts the figure.
enum class TestType { Shop = 1, Home = 2, Ending = 3 };
