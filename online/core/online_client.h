// The program's one door to the network client library: builds and frees the records the library
// takes and reads what it gives back.
#pragma once
