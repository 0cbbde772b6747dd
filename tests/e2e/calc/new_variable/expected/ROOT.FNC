SQRT(V1)
*V2-1




