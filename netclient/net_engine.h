// The library's job engine: one conversation with the service per exported call.
#pragma once
