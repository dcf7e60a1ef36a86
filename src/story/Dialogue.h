#pragma once
// What the characters say: one asset per talking character in the folder "Dialogue". The kind of an
// NPC's asset decides what the NPC is, which icon it wears, which pages the big box queues and what
// its top button does; code tests the kind (a base kind matches every kind derived from it).
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/Record.h"
#include "profile/Skills.h"

using Pages = std::vector<std::string>;

class Dialogue : public eng::Asset {
    ENG_ASSET(Dialogue)
  public:
    int id = 0;                       // the speaker's NPC id
    Pages messages;                   // one string per page of the big box
    std::string smallMessage;         // the one-line bubble
    bool noEarlyCloseButton = false;  // close only from the last page
    ENG_RECORD_EXTENDS(eng::Asset, id, messages, smallMessage, noEarlyCloseButton)
};

class CompetitorDialogue : public Dialogue {
    ENG_ASSET(CompetitorDialogue)
  public:
    std::string lostMessage;  // the page shown once the player has faced this competitor
    ENG_RECORD_EXTENDS(Dialogue, lostMessage)
};

class RaceDialogue : public CompetitorDialogue {
    ENG_ASSET(RaceDialogue)
  public:
    ENG_RECORD_EXTENDS(CompetitorDialogue)
};

class BattleDialogue : public CompetitorDialogue {
    ENG_ASSET(BattleDialogue)
  public:
    ENG_RECORD_EXTENDS(CompetitorDialogue)
};

class BossDialogue : public CompetitorDialogue {
    ENG_ASSET(BossDialogue)
  public:
    bool raceFirst = true;
    ENG_RECORD_EXTENDS(CompetitorDialogue, raceFirst)
};

class VozezDialogue : public CompetitorDialogue {
    ENG_ASSET(VozezDialogue)
  public:
    Pages battledFirstMessages;  // when the duck went left
    Pages racedFirstMessages;    // when it went right
    bool tutorial = false;       // the last page's "OKAY" starts the guide's challenge
    ENG_RECORD_EXTENDS(CompetitorDialogue, battledFirstMessages, racedFirstMessages, tutorial)
};

class VozezHelpDialogue : public Dialogue {
    ENG_ASSET(VozezHelpDialogue)
  public:
    ENG_RECORD_EXTENDS(Dialogue)
};

class QuestDialogue : public Dialogue {
    ENG_ASSET(QuestDialogue)
  public:
    struct Step {
        Pages messages;        // before the step is started
        Pages returnMessages;  // coming back to a started step
        ENG_RECORD(messages, returnMessages)
    };
    std::vector<Step> steps;
    std::string preview;   // the speech icon's text
    std::string location;  // where the quest starts, for the quest log
    int questID = 0;
    ENG_RECORD_EXTENDS(Dialogue, steps, preview, location, questID)
};

class ShopDialogue : public Dialogue {
    ENG_ASSET(ShopDialogue)
  public:
    Pages firstTimeMessages;
    ENG_RECORD_EXTENDS(Dialogue, firstTimeMessages)
};

class TrainingDialogue : public Dialogue {
    ENG_ASSET(TrainingDialogue)
  public:
    Pages firstTimeMessages;
    Skills::Skill skill = Skills::Skill::speed;
    bool proTraining = false;
    Pages secondVisitMessages;
    Pages thirdVisitMessages;
    ENG_RECORD_EXTENDS(Dialogue, firstTimeMessages, skill, proTraining, secondVisitMessages,
                       thirdVisitMessages)
};

class JellyDialogue : public Dialogue {
    ENG_ASSET(JellyDialogue)
  public:
    Pages noCoinsMessages;
    ENG_RECORD_EXTENDS(Dialogue, noCoinsMessages)
};

class CloudBounceDialogue : public Dialogue {
    ENG_ASSET(CloudBounceDialogue)
  public:
    Pages noCoinsMessages;
    ENG_RECORD_EXTENDS(Dialogue, noCoinsMessages)
};

class TutorialDialogue : public Dialogue {
    ENG_ASSET(TutorialDialogue)
  public:
    struct Step {
        Pages messages;
        bool restartTimeAfterMessages = true;
        bool closable = true;
        ENG_RECORD(messages, restartTimeAfterMessages, closable)
    };
    std::vector<Step> steps;
    ENG_RECORD_EXTENDS(Dialogue, steps)
};

class TotemDialogue : public Dialogue {
    ENG_ASSET(TotemDialogue)
  public:
    ENG_RECORD_EXTENDS(Dialogue)
};

// The event quests' asset; not a dialogue of its own.
class NPCDialogue : public eng::Asset {
    ENG_ASSET(NPCDialogue)
  public:
    ENG_RECORD_EXTENDS(eng::Asset)
};
