EXP,*my heading
Wheat nursery 1990        Field B

PLOT  REP  A  B  C  D  E    Ht  Lodg Hd    Yld  Wt   Dis  Col  Mat  Rem  
|    |    |    |
