# Every scene the samples register; the game binary must know none of them.
set(DUCK_SAMPLE_SCENES
  RenderSample UISample InputSample AudioSample PhysicsSample TilemapSample AnimationSample CameraSample
  BehaviourSandbox FitSample MenuSample SoundTest TouchSandbox DuckGallery PortraitGallery "Salon Visit"
  PopupSample "Transition Sample A" "Transition Sample B" "Test Training" "Race Results Visit"
  "Prize Visit" "Battle Animation Sample" "Shop Visit" "Dye Shop Visit" "Shop List Visit" "Bag Visit"
  "Item Bar Visit" "Modelling Photo Visit" "Tournament Standings Visit" "Tournament Bracket Visit"
  "Tournament Champion Visit" "Tournament Results Visit" "Speed Pro Stage 4" "Speed Pro Test Runner"
  "Speed Pro Runner 1" "Speed Pro Runner 2" "Special Pro Stage 4" "Special Beginner Stage 4" "Swimming Beginner V2" "Swimming Beginner V3" "Swimming Pro Stage 4"
  "Endurance Pro Stage 1" "Endurance Pro Stage 2" "Endurance Pro Stage 3" "Endurance Pro Stage 4"
  "Jumping Beginner Stage 4" "Jumping Beginner Older Tower" "Jumping Pro Stage 2" "Jumping Pro Stage 4" "Flying Beginner Stage 4" "Flying Pro Stage 4"
  "Flying Beginner V1" "Flying Beginner V2" "Health Beginner Stage 4" "Health Pro Stage 4" "Health Pro Older Bike" "Health Pro Older Tractor" "Health Pro Older Coaster" "Quest Log Visit"
  "Bubble Visit" "Thought Visit" "Dialogue Box Visit" "Rock Field Visit" "Zen Garden Visit" "Badge Visit"
  "Strength Beginner Autoplay" "Strength Beginner Stage 4" "Strength Pro Stage 4" "Strength Pro V1" "Strength Pro V2"
  "JellyCoin Visit" "JellyCoin Visit Heights" "Older Arcade" "Coin Match")
