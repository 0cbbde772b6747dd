# R's orthonormal polynomial contrasts for two sets of unequally spaced
# levels (orthogonal_polynomials_test.cpp checks ours against them up to a
# positive factor). Run: Rscript tests/unit/stats/contr_poly.R
for (lv in list(c(10, 20, 40, 80), c(900, 905, 915, 930, 950))) {
  p <- contr.poly(length(lv), scores = lv)
  for (k in 1:3) cat(sprintf("{%s},\n", paste(sprintf("%.15g", p[, k]), collapse = ", ")))
}
