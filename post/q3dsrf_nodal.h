// Nodal fields of the workpiece: boundary conditions and die velocity, nodal force and interfacial
// stress, die contact and underfill, plastic region and folding, nodal velocity.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

void Q3DSRF_Read_Boundary_Conditions(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Die_Velocity(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Nodal_Force(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Interfacial_Stress(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Underfill(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Die_Contact(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Folding(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Mark_Plastic_Region(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Velocity(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
