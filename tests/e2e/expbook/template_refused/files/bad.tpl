XP,*
Heading
