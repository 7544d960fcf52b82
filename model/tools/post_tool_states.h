// The states of the post view's tools that decide what the view shows and what the exports of the
// view take: the read-out probe is on while PST.Pick.Flag is 1 and picks while Select.Pick_Tool is 11;
// point tracking is on while its dialog is open (PST.Track.Dialog) and picks while Select.Pick_Tool is
// 12. The tracked points are shown (and drawn into an exported drawing) while tracking picks.
#pragma once

// A tracked point whose x lies beyond this in size was not found in the shown step (the tracker
// stores 9999999.0 for it).
constexpr double TRACK_NOT_FOUND = 999999.0;

bool PST_Probe_On();
bool PST_Probe_Picking();
bool PST_Tracking_On();
bool PST_Tracking_Picking();
