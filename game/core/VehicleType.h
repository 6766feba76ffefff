/*
 * Numbers the vehicle kinds from 1, so a zero value matches none of them.
 */
#pragma once

enum class VehicleType { Bicycle = 1, Motorcycle = 2, Car = 3, Truck = 4 };
