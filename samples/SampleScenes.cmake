# Every scene the samples register; the game binary must know none of them.
set(DUCK_SAMPLE_SCENES
  RenderSample UISample InputSample AudioSample PhysicsSample TilemapSample AnimationSample CameraSample
  BehaviourSandbox FitSample MenuSample SoundTest TouchSandbox DuckGallery PortraitGallery "Salon Visit"
  PopupSample "Transition Sample A" "Transition Sample B" "Test Training" "Race Results Visit"
  "Prize Visit" "Battle Animation Sample" "Shop Visit" "Dye Shop Visit" "Shop List Visit"
  "Modelling Photo Visit" "Rock Field Visit" "Zen Garden Visit")
