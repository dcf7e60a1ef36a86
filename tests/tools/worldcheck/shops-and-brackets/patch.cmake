world_set_record(doors.json doors waterfall-items keeper usual 118)
world_set_record(tournaments.json venues 2 opponentsPerRound "[1, 2, 7]")
world_set_record(doors.json doors meadow-barn loneTrainer false)
