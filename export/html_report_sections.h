// The sections of the HTML simulation report, each appended to the page in the order the report
// writer calls them (export/html_report.h), built from the page elements of export/html_report_page.h:
//
// - Simulation: the program caption, the job's start and end times, its run time and case name
//   (JOB.Job: Start_Time, End_Time, Elapsed, Case), as the status poll last left them.
// - Simulation Result: the range of the node and element counts (PST.Node_Element_History).
// - Eight history sections, the smallest and largest value of a series and its picture: Volume
//   Change (PST.Volume_History), Load: XX, YY, ZZ (PST.Load_History, PST.nLoad_Curves curves),
//   Torque, Power, Energy (PST.Torque_History, PST.nTorque_Curves curves), Time Step
//   (PST.Time_Step_History). Which component a load or torque section shows is the one the record
//   was last read for: the writers only differ in their texts.
// - Simulation Information: the simulation mode (dimension and the run kind the solver last
//   reported, JOB.Job.Analysis_Type) and the project's unit system (PRJ.Info.Unit).
//
// Banners, labels and the texts of the simulation mode and the unknown unit system are in the
// user-interface language (export/html_report_texts.h); the page's markup and comments stay English.
// The sections read the records and change nothing. The 2-D report's Simulation section keeps the
// offline comment line in both editions, and its Simulation Information always shows the 2-D texts.
#pragma once

#include "export/html_report_page.h"

#include <cstdint>
#include <string>
#include <string_view>

void Write_Html_Simulation(Html_Page& page);
void Write_Html_Simulation_2D(Html_Page& page);

// `reference` as Html_Picture_Reference gives it; the picture table is written whether or not the
// picture exists.
void Write_Html_Simulation_Result(Html_Page& page, std::string_view reference);
void Write_Html_Volume_Change(Html_Page& page, std::string_view reference);
void Write_Html_Load_XX(Html_Page& page, std::string_view reference);
void Write_Html_Load_YY(Html_Page& page, std::string_view reference);
void Write_Html_Load_ZZ(Html_Page& page, std::string_view reference);
void Write_Html_Torque(Html_Page& page, std::string_view reference);
void Write_Html_Power(Html_Page& page, std::string_view reference);
void Write_Html_Energy(Html_Page& page, std::string_view reference);
void Write_Html_Time_Step(Html_Page& page, std::string_view reference);

void Write_Html_Simulation_Information(Html_Page& page);
void Write_Html_Simulation_Information_2D(Html_Page& page);

// The number texts of the sections. Scientific: seven significant digits, "1.234500E+03",
// "-5.000000E-02"; a value whose exponent is E+00 loses its exponent, trailing zeros and a point left
// last ("5.5", "1", "0"). Fixed: six decimals, always signed, trailing zeros and a point left last
// dropped ("+12.5", "-0.75", "+0"), as wide as the value needs.
std::string Html_Scientific_Text(double value);
std::string Html_Fixed_Text(double value);

// The simulation-mode text of a run kind (1 flow, 2 heat transfer, 3 coupled; any other flow), 2-D or
// 3-D; the unit text of a unit system (1 "kgf", 2 "Newton", any other "Unknown"); both in the
// user-interface language, the units' names kept.
std::string_view Html_Simulation_Mode_Text(bool two_d, std::int32_t run_kind);
std::string_view Html_Unit_Text(std::int32_t unit_system);
